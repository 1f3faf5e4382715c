#pragma once

#include <map>
#include <string>
#include <string_view>

namespace foundation {

/// The display texts of the text table.
class TextHelper {
public:
    /// By key. The tables' service holds it, and the boot hands it in with `G::Provide` beside the service.
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Empty for an unknown key, which is logged once as a warning.
    static std::string GetTextByKey(std::string_view key);
};

} // namespace foundation
