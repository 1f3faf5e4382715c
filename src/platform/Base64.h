#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The standard alphabet with "=" padding, on one line.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    /// Skips white space; nothing for text that is not Base64.
    static std::optional<std::string> Decode(std::string_view text);
};

} // namespace platform
