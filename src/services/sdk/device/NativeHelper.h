#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace services::sdk {

/// What the SDK asks the device. The questions that only another kind of phone can answer get a neutral answer here.
class NativeHelper {
public:
    struct AndroidRequestAdvertisingIdentifierAsync {
        /// The id, whether tracking is enabled, and an error that is empty when all went well.
        static void Request(const engine::Callback<const std::string&, bool, const std::string&>& callback);
    };

    /// Tracking counts as limited unless the device hands out an id and allows its use.
    static void RequestIsLimitedAdTracking(const engine::Callback<bool>& callback);

    /// Pixels to a density-independent pixel.
    static float GetDeviceNativeScale();
    static float GetDeviceScreenSizeHorizontal();
    static float GetDeviceScreenSizeVertical();
    /// In inches.
    static float GetDeviceScreenDiagonal();

    /// Two letters; "US" when the locale names no country.
    static std::string GetCountryCode();
    /// That country's English name.
    static std::string GetCountry();

    static bool IsTestFlightBuild() { return false; }
    static std::string getIDFA() { return {}; }
    static std::string getIDFV() { return {}; }
    static void InitAdClosedObserver() {}
    static void StartPlayingFullscreenAd() {}
    static void FullScreenAdClosed() {}
    static bool IsFullScreenAdNativeClosed() { return false; }
    static void CheckSoundSwitchStatus() {}
    static bool IsCheckingSoundSwitch() { return false; }
    static bool IsMuted() { return false; }
};

} // namespace services::sdk
