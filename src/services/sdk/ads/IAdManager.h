#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "services/sdk/ads/AdTypes.h"

#include <string>
#include <vector>

namespace services::sdk {

class IAdEventsListener;

/// Loads and shows the banner, four kinds of interstitial, and rewarded ads. An operation without a unit id acts on
/// the configured unit of its kind.
class IAdManager {
public:
    using Text = const std::string&;
    /// True when the ad was shown and closed, which does not mean that it earned a reward.
    using Closed = engine::Callback<bool>;
    /// The reward's label and amount.
    using RewardEarned = engine::Callback<const std::string&, double>;
    using Polled = engine::Callback<bool, PollFullscreenAdErrorCode>;

    virtual ~IAdManager() = default;

    virtual IAdEventsListener* AdEventsListener() const = 0;
    virtual void SetAdEventsListener(IAdEventsListener* listener) = 0;
    virtual void CleanUp() = 0;
    virtual void SetTestDevices(const std::vector<std::string>& testDevices) = 0;
    virtual void ShowDebuggerPanel() = 0;
    virtual bool IsPlayingFullscreenlAds() const = 0;

    // The banner

    engine::Event<> OnBannerDidUpdateConfigs;

    virtual std::string BannerAdId() const = 0;
    virtual std::string BannerPlacementId() const = 0;
    virtual void SetBannerPlacementId(Text placementId) = 0;
    virtual bool IsPaddingBannerSupported() const = 0;
    virtual bool IsUsingAdaptiveBanner() const = 0;
    virtual int PaddingBannerX() const = 0;
    virtual int PaddingBannerY() const = 0;
    virtual bool IsBannerAdActive() const = 0;
    /// The banner's left inset, and the height of its top edge above the screen's bottom.
    virtual engine::Vec2 BannerPositionInPixels() const = 0;
    virtual void RequestBanner() = 0;
    virtual void ActiveBannerAd() = 0;
    virtual void DeactiveBannerAd() = 0;
    virtual void DestroyBannerAd() = 0;
    /// An empty id keeps the unit.
    virtual void RefreshBannerConfigs(Text bannerAdId, int paddingX, int paddingY, bool useAdaptiveBanner) = 0;
    virtual void SetSafeTopAdaptiveBanner(float screenPosY) = 0;

    // Interstitials

    virtual std::string InterstitialAdId() const = 0;
    virtual std::string ColdsStartAdId() const = 0;
    virtual void RefreshInterstitialConfigs(Text interstitialAdId) = 0;
    virtual bool IsInterstitialAdLoaded() const = 0;
    virtual bool IsInterstitialAdFailedToLoad() const = 0;
    virtual bool CheckInterstitialAdLoaded(Text adUnitId) const = 0;
    virtual bool CheckInterstitialAdFailedToLoad(Text adUnitId) const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsSoftLaunchAdReady() const = 0;
    virtual bool IsColdStartAdReady() const = 0;
    virtual bool IsAdBreakReady() const = 0;
    virtual void RequestInterstitial(bool autoRetry) = 0;
    virtual void RequestInterstitial(Text adUnitId, bool autoRetry) = 0;
    virtual void RequestColdStartAd(bool autoRetry) = 0;
    virtual void RequestSoftLaunchAd(bool autoRetry) = 0;
    virtual void RequestAdBreak(bool autoRetry) = 0;
    virtual void ShowInterstitial(Text placementId, Closed cb, bool autoPreLoad) = 0;
    virtual void ShowInterstitialAd(Text adUnitId, Text placementId, Closed cb, bool autoPreLoad) = 0;
    virtual void ShowAdBreak(Text placementId, Closed cb, bool autoPreLoad) = 0;
    virtual void ShowAdSoftLaunch(Text placementId, Closed cb, bool autoPreLoad) = 0;
    virtual void ShowAdColdStart(Text placementId, Closed cb, bool autoPreLoad) = 0;
    /// The waits are for the caller to run. The time-out is in game seconds; 0 or less waits without limit.
    virtual engine::Task<> WaitForInterstitialAdLoadedAndCallback(Polled cb, float timeout) = 0;
    virtual engine::Task<> WaitForInterstitialAdLoadedAndCallback(std::string adUnitId, Polled cb, float timeout) = 0;
    virtual void AskToReloadMutedInterstitialAd() = 0;
    virtual void AskToReloadMutedInterstitialAd(Text adUnitId) = 0;

    // Rewarded ads

    virtual bool IsRewardedAdLoaded() const = 0;
    virtual bool IsRewardedAdLoaded(Text adUnitId) const = 0;
    virtual void RequestRewardedAd(bool autoRetry) = 0;
    virtual void RequestRewardedAd(Text adUnitId, bool autoRetry) = 0;
    virtual void ShowRewardedAd(Text placementId, RewardEarned cbRewardEarned, Closed cbClosed, bool autoPreLoad) = 0;
    virtual void ShowRewardedAd(Text placementId, Text adUnitId, RewardEarned cbRewardEarned, Closed cbClosed,
                                bool autoPreLoad) = 0;
    virtual engine::Task<> WaitForRewardedAdLoadedAndCallback(std::string adUnitId, Polled cb, float timeout) = 0;
};

} // namespace services::sdk
