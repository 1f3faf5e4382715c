#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace services {

/// The interstitial between two screens.
class TarnelAds {
public:
    /// Shows an ad if the gate allows it and one is loaded. `onDone` runs once: when the ad has closed, or at once
    /// when there is none. It may outlive the caller, so it should capture a `Ref`.
    static void TryShowInterstitial(const std::string& placement, engine::Callback<> onDone = {});
};

} // namespace services
