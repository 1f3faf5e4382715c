#pragma once

#include <string>
#include <string_view>

namespace foundation {

/// The display texts of the text table.
class TextHelper {
public:
    /// Empty for an unknown key, which is logged once as a warning.
    static std::string GetTextByKey(std::string_view key);
};

} // namespace foundation
