#pragma once

#include <string_view>

namespace platform {

/// The game as the system knows it.
class Application {
public:
    static constexpr std::string_view ProductName = "Hestral";
    static constexpr std::string_view Identifier = "com.orvane.hestral";
    /// Counts the releases.
    static constexpr int VersionCode = 1;

    static std::string_view Version();

    /// Shows an http or https address in the player's browser; a simulated device only logs it. False when the address
    /// is empty or of another kind, or there is no browser.
    static bool OpenUrl(std::string_view url);
};

} // namespace platform
