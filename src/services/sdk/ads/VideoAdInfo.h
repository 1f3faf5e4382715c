#pragma once

#include "engine/core/TaskGroup.h"
#include "platform/ads/IAdMediationSdk.h"
#include "services/sdk/ads/IAdManager.h"

namespace services::sdk {

/// Where one full-screen ad unit stands.
struct VideoAdInfo {
    std::string AdUnitId;
    VideoAdType AdType = VideoAdType::InterNormal;
    FullscreenAdState AdState = FullscreenAdState::Null;
    engine::TaskHandle RequestAdRoutine;
    bool LoadedAdWithMutedSound = false;
    IAdManager::Closed OnAdClosed;
    /// Of a rewarded ad; it stays until the next show replaces it.
    IAdManager::RewardEarned OnRewardedEarned;
    /// Failed loads since the last good one.
    int RetryAttempt = 0;
    bool AutoRetry = false;
    bool AutoPreload = false;

    bool IsRewarded() const { return AdType == VideoAdType::RewardedAd; }
    platform::FullscreenFormat Format() const
    {
        return IsRewarded() ? platform::FullscreenFormat::Rewarded : platform::FullscreenFormat::Interstitial;
    }
    bool IsReady() const
    {
        return AdState == FullscreenAdState::Loaded &&
               platform::IAdMediationSdk::Instance().IsReady(Format(), AdUnitId);
    }
    void Show(const std::string& placementId) const
    {
        platform::IAdMediationSdk::Instance().Show(Format(), AdUnitId, placementId);
    }
};

} // namespace services::sdk
