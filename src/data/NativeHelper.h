#pragma once

#include <string>
#include <string_view>

namespace data {

/// The game's questions to the device, and the player's country.
class NativeHelper {
public:
    /// A clock that the player cannot set.
    static double GetTotalSecondsFromSystemStart();

    /// "Unknown" until a lookup has succeeded.
    static std::string GetCountry();
    static std::string GetCountryCode();
    /// Starts looking the country up, unless it is known. After a failure the next start tries again.
    static void FindCountryByApi();

    static void ShowToast(std::string_view message);

    /// Only the other phone platform has system dialogs and test builds.
    static void ShowMessage(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*ok*/) {}
    static bool IsTestFlightBuild() { return false; }
};

} // namespace data
