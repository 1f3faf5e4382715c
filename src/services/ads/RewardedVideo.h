#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Owner.h"

#include <string>

namespace services {

/// The exchange that every screen offering a reward for a video has with the ads service.
class RewardedVideo {
public:
    /// False when no video is loaded: one is then requested, and the caller tells the player. Otherwise the video
    /// plays, the next is requested when it closes, and `onClosed` hears once whether the reward was earned, unless
    /// `owner` is gone by then. An empty placement is the default one.
    static bool TryShow(const engine::Owner* owner, const std::string& placement, engine::Callback<bool> onClosed);
};

} // namespace services
