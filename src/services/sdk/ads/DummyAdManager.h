/*
 * Stands in for a real ad manager by remembering settings and refusing everything else. Ids,
 * placement, paddings and position are given back as they were set, while the questions about
 * loaded or ready ads have fixed answers. A show calls its closing callback before it returns, and
 * the waits share one helper that reports failure. Callers can therefore run their usual flow and
 * end up in its no-ad branch.
 */
#pragma once

#include "services/sdk/ads/BannerConfigs.h"
#include "services/sdk/ads/IAdManager.h"

namespace services::sdk {

/// An ad manager without ads, for running the SDK where there is no mediation: nothing is ever ready, every request
/// is ignored, and every show or wait ends at once as failed.
class DummyAdManager final : public IAdManager {
public:
    DummyAdManager(bool usingAdaptiveBanner, std::string bannerAdId, std::string interstitialAdId);

    IAdEventsListener* AdEventsListener() const override { return _listener; }
    // Kept only to be handed back: no event is ever sent to it from here, and it is not owned.
    void SetAdEventsListener(IAdEventsListener* listener) override { _listener = listener; }
    void CleanUp() override {}
    void SetTestDevices(const std::vector<std::string>&) override {}
    void ShowDebuggerPanel() override {}
    bool IsPlayingFullscreenlAds() const override { return false; }

    std::string BannerAdId() const override { return _banner.AdId; }
    std::string BannerPlacementId() const override { return _bannerPlacementId; }
    void SetBannerPlacementId(Text placementId) override { _bannerPlacementId = placementId; }
    bool IsPaddingBannerSupported() const override { return true; }
    bool IsUsingAdaptiveBanner() const override { return _banner.Adaptive; }
    int PaddingBannerX() const override { return _banner.PaddingX; }
    int PaddingBannerY() const override { return _banner.PaddingY; }
    bool IsBannerAdActive() const override { return false; }
    engine::Vec2 BannerPositionInPixels() const override { return _bannerPosition; }
    // Not part of the interface, so only code that holds this concrete type can set it. No banner
    // exists to work the position out from.
    void SetBannerPositionInPixels(engine::Vec2 position) { _bannerPosition = position; }
    void RequestBanner() override {}
    void ActiveBannerAd() override {}
    void DeactiveBannerAd() override {}
    void DestroyBannerAd() override {}
    void RefreshBannerConfigs(Text bannerAdId, int paddingX, int paddingY, bool useAdaptiveBanner) override;
    // The height is ignored and the event raised on each call, even with an unchanged value,
    // unlike a refresh of the banner settings.
    void SetSafeTopAdaptiveBanner(float) override { OnBannerDidUpdateConfigs.Raise(); }

    std::string InterstitialAdId() const override { return _interstitialAdId; }
    void SetInterstitialAdId(Text adUnitId) { _interstitialAdId = adUnitId; }
    std::string ColdsStartAdId() const override { return _coldStartAdId; }
    void SetColdsStartAdId(Text adUnitId) { _coldStartAdId = adUnitId; }
    // Takes the id as it comes, an empty one included, whereas the banner refresh keeps its old
    // unit then.
    void RefreshInterstitialConfigs(Text interstitialAdId) override { _interstitialAdId = interstitialAdId; }
    bool IsInterstitialAdLoaded() const override { return false; }
    // True even before any request, so that code polling for "loaded or failed" stops at once
    // instead of waiting for a load that never comes.
    bool IsInterstitialAdFailedToLoad() const override { return true; }
    bool CheckInterstitialAdLoaded(Text) const override { return false; }
    bool CheckInterstitialAdFailedToLoad(Text) const override { return true; }
    bool IsInterstitialReady() const override { return false; }
    bool IsSoftLaunchAdReady() const override { return false; }
    bool IsColdStartAdReady() const override { return false; }
    bool IsAdBreakReady() const override { return false; }
    void RequestInterstitial(bool) override {}
    void RequestInterstitial(Text, bool) override {}
    void RequestColdStartAd(bool) override {}
    void RequestSoftLaunchAd(bool) override {}
    void RequestAdBreak(bool) override {}
    // The callback runs inside the call, so a caller must have its own state in order before it
    // asks for a show.
    void ShowInterstitial(Text, Closed cb, bool) override { cb(false); }
    void ShowInterstitialAd(Text, Text, Closed cb, bool) override { cb(false); }
    void ShowAdBreak(Text, Closed cb, bool) override { cb(false); }
    void ShowAdSoftLaunch(Text, Closed cb, bool) override { cb(false); }
    void ShowAdColdStart(Text, Closed cb, bool) override { cb(false); }
    // The time-out plays no part: the result is Failed, never Timeout, whatever limit is passed.
    engine::Task<> WaitForInterstitialAdLoadedAndCallback(Polled cb, float) override { return fail(cb); }
    engine::Task<> WaitForInterstitialAdLoadedAndCallback(std::string, Polled cb, float) override { return fail(cb); }
    void AskToReloadMutedInterstitialAd() override {}
    void AskToReloadMutedInterstitialAd(Text) override {}

    bool IsRewardedAdLoaded() const override { return false; }
    bool IsRewardedAdLoaded(Text) const override { return false; }
    void RequestRewardedAd(bool) override {}
    void RequestRewardedAd(Text, bool) override {}
    // The reward callback is dropped without being called; only the closing one runs, with false.
    void ShowRewardedAd(Text, RewardEarned, Closed cbClosed, bool) override { cbClosed(false); }
    void ShowRewardedAd(Text, Text, RewardEarned, Closed cbClosed, bool) override { cbClosed(false); }
    engine::Task<> WaitForRewardedAdLoadedAndCallback(std::string, Polled cb, float) override { return fail(cb); }

private:
    // Takes the callback by value, since a coroutine copies its value parameters into its own
    // frame and they stay valid if it runs later.
    static engine::Task<> fail(Polled cb);

    IAdEventsListener* _listener = nullptr;
    BannerConfigs _banner;
    std::string _bannerPlacementId;
    engine::Vec2 _bannerPosition{};
    std::string _interstitialAdId;
    std::string _coldStartAdId;
};

} // namespace services::sdk
