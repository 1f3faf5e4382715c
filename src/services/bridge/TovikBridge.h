#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/analytics/AnalyticsValue.h"
#include "services/sdk/OrvaneApp.h"
#include "services/sdk/ads/IAdManager.h"

namespace services {

namespace sdk {
class IConfigValue;
}

/// Another way into the operations SDK, for a game without a boot of its own: it starts a host, offers its ads, remote
/// configuration and analytics as short calls, and counts the attempts at each level in the preferences.
class TovikBridge final : public foundation::SingletonComponent<TovikBridge> {
public:
    using Text = const std::string&;

    enum class TutorialStatus { start, end };
    enum class ResourceFlow { source, sink };

    TovikBridge();

    // Ads

    void RequestInterstitial() const { ads().RequestInterstitial(true); }
    void RequestRewardedAds() const { ads().RequestRewardedAd(true); }
    void RequestAdBreak() const { ads().RequestAdBreak(true); }
    void RequestAdSoftLaunch() const { ads().RequestSoftLaunchAd(true); }
    void RequestColdStartAd() const { ads().RequestColdStartAd(true); }
    void RequestBanner() const { ads().RequestBanner(); }
    void RequestDisableBannerOnLoad() const { ads().DeactiveBannerAd(); }
    void DestroyBanner() const { ads().DestroyBannerAd(); }
    void ShowDebuggerPanel() const { ads().ShowDebuggerPanel(); }
    /// These two do nothing until a banner has loaded.
    void ShowBanner() const;
    void HideBanner() const;
    bool IsInterstitialAvailable() const { return ads().IsInterstitialReady(); }
    bool IsAdsBreakAvailable() const { return ads().IsAdBreakReady(); }
    bool IsRewardedVideoAvailable() const { return ads().IsRewardedAdLoaded(); }
    void ShowInterstitial(Text adPlacement) const { ads().ShowInterstitial(adPlacement, {}, true); }
    void ShowAdBreak() const;
    void ShowInterstitialSoftLaunch() const;
    /// An ad that is not ready is shown when `HandleColdStartAdLoaded` hears of it, unless the time-out comes first.
    void ShowInterstitialColdStart();
    void HandleColdStartAdLoaded(Text adUnitId, Text adNetwork);
    void HandleTimeoutColdStart() { _waitingForColdStart = false; }
    void ShowRewardedAd(Text adPlacement) const;

    // Remote configuration

    bool FetchingIsCompleted() const { return _fetchingIsCompleted; }
    void SetFetchingIsCompleted(bool completed) { _fetchingIsCompleted = completed; }
    bool IsFirstFetchCompleted() const;
    const sdk::IConfigValue* GetRemoteConfigData(Text key) const;

    // Analytics

    bool IsReadyAnalytics() const { return _host && _host->IsAnalyticsReady(); }
    void TrackEventNoParam(Text eventName) const;
    void TrackEventWithParameters(Text eventName, const platform::AnalyticsParameters& parameters) const;
    /// Of the properties set before analytics is ready, only the last is kept.
    void SetUserProperty(Text name, Text value) const;
    void LogBussinessEvent(Text productName, Text productId, double localPrice, Text currency, Text receipt,
                           Text transactionId, Text screenName, Text promoCode) const;
    void LogRevenue(double value, Text currency, Text transactionId, Text productId) const;
    void TrackPurchaseRevenue(const sdk::PurchasedProduct& product, Text name, Text sku, Text screenName) const;

    // Levels

    void TrackingGameStart(Text levelId, Text gameMode) const;
    /// A `context` of 0 is a loss, and one below 0 an abandoned level.
    void TrackingGameEnd(Text levelId, Text gameMode, int context, bool isEndLevel) const;
    void ResetTimeStartGame(Text levelId, Text gameMode) const;
    void TriggerApplicationPause(bool isPause, Text levelId, Text gameMode) const;
    void TrackingTutorial(Text tutorialId, TutorialStatus status, Text gameMode) const;
    void TrackingBIResourceEvent(ResourceFlow flowType, Text from, Text to, Text currency, int value, int balance,
                                 Text levelId) const;

private:
    void OnCreate() override;

    sdk::IAdManager& ads() const { return _host->AdManager(); }
    void handleRemoteConfigUpdated();
    void handleAdSDKInitialized() const;
    void showColdStartAd() const { ads().ShowAdColdStart("InterColdStart", {}, true); }

    engine::Ref<sdk::OrvaneApp> _host;
    bool _fetchingIsCompleted = false;
    bool _bannerLoaded = false;
    bool _waitingForColdStart = false;
};

} // namespace services
