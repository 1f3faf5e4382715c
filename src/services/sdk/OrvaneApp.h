#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "services/sdk/IMainAppService.h"
#include "services/sdk/PurchasedProduct.h"
#include "services/sdk/ads/IAdEventsListener.h"
#include "services/sdk/ads/IFullscreenAdDelegate.h"

#include <memory>

namespace services::sdk {

class AnalyticsManager;
class AppConfigs;
class FeedbackManager;
class FrameRateMeter;
class IAdManager;
class IRemoteConfigsManager;
class MediationAdManager;
class OrvaneGameService;
struct HostSettings;

/// The host of the operations SDK, through which the game reaches analytics, ads, remote ad settings and the backend.
/// It builds those parts from "app_configs", gives them its routines and notifications, and turns what the ad manager
/// reports into analytics and into events of its own.
class OrvaneApp final : public engine::Component, public IMainAppService, public IAdEventsListener {
public:
    OrvaneApp();
    ~OrvaneApp() override;

    /// Null until a host has started, and for good when its configuration was unusable.
    static OrvaneApp* Instance();
    /// Never throws: a bad configuration is logged with its key, and the game goes on without a host.
    void Initialize();

    // The parts. Asking a host that has not started for one throws.

    const sdk::AppConfigs& AppConfigs() const;
    sdk::AnalyticsManager& AnalyticsManager() const;
    IAdManager& AdManager() const;
    IRemoteConfigsManager& RemoteConfigsManager() const;
    sdk::FeedbackManager& FeedbackManager() const;
    sdk::OrvaneGameService& OrvaneGameService() const;

    static std::string AdPlatform() { return "mediation"; }
    /// Of the last measured interval; 0 when the counter is off.
    int AverageFPS() const;

    void TrackPurchaseRevenue(const PurchasedProduct& product, Text name, Text sku, Text screenName);
    /// Reports the product last given to `TrackPurchaseRevenue`.
    void LogAttributionRevenue();
    /// "unknow" for a receipt that cannot be read.
    static std::string GetOrderIdAndroid(Text receipt);

    /// Counts only until the analytics service is ready. A repeated key throws.
    void AddDefaultRemoteConfig(std::string key, engine::Json value);
    /// Makes the callback the only handler of `evtAnalyticsReady`.
    void WaitToAnalyticsReady(engine::Callback<> callback);
    void RequestTrackingAuthorization();
    void ProcessAppPerfChanged(bool lowPerf) { OnAppPerfChanged.Raise(lowPerf); }
    void AdSDKInitialized() { OnAdSDKInitialized.Raise(); }

    engine::Ref<IFullscreenAdDelegate> FullscreenAdDelegate;

    engine::Event<bool> OnAppPaused;
    engine::Event<> OnAppQuit;
    /// True when the frame rate has become low, false when it has recovered.
    engine::Event<bool> OnAppPerfChanged;
    engine::Event<> OnDateChanged;
    engine::Event<> OnRemoteConfigsUpdated;
    engine::Event<> OnAdSDKInitialized;
    engine::Event<> evtAnalyticsReady;
    /// Raised in place of the first fetch when the configuration leaves that to the game.
    engine::Event<> ShouldRunFirstFetchRemoteConfigs;

    engine::Event<Text /*adUnitId*/, Text /*adNetwork*/> evtBannerAdRefresh;
    engine::Event<Text /*adUnitId*/> evtBannerAdFailedToLoad;
    engine::Event<Text /*adUnitId*/, Text /*adNetwork*/> evtBannerAdClicked;
    engine::Event<> evtBannerPaid;
    engine::Event<Text /*adUnitId*/> evtInterstitialAdStartLoading;
    engine::Event<Text /*placementId*/, Text /*adUnitId*/> evtInterstitialAdLoaded;
    engine::Event<Text /*placementId*/, Text /*adUnitId*/, Text /*adNetwork*/, VideoAdType> evtInterstitialAdShow;
    engine::Event<VideoAdType, Text /*errorMsg*/> evtInterstitialFailedToDisplay;
    engine::Event<VideoAdType> evtInterstitialAdClosed;
    engine::Event<Text /*adUnitId*/, VideoAdType> evtInterstitialAdFailedToLoad;
    engine::Event<Text /*placementId*/, Text /*adUnitId*/, Text /*adNetwork*/, VideoAdType> evtInterstitialAdClicked;
    engine::Event<Text /*networkName*/, VideoAdType> evtInterstitialPaid;
    engine::Event<Text /*adUnitId*/> evtRewardedAdStartLoading;
    engine::Event<Text /*adUnitId*/, Text /*adNetwork*/> evtRewardedAdLoaded;
    engine::Event<Text /*placementId*/, Text /*adUnitId*/, Text /*adNetwork*/> evtRewardedAdShow;
    engine::Event<> evtRewardedAdClosed;
    engine::Event<Text /*placementId*/, Text /*adUnitId*/, Text /*adNetwork*/> evtRewardedAdUserEarned;
    engine::Event<Text /*adUnitId*/> evtRewardedAdFailedToLoad;
    engine::Event<Text /*placementId*/, Text /*adUnitId*/, Text /*adNetwork*/> evtRewardedAdFailedToShow;
    engine::Event<> evtRewardedAdPaid;

    // IMainAppService

    void RunOnMainThread(engine::Callback<> action) override;
    engine::TaskHandle StartRoutine(engine::Task<> routine) override;
    void StopRoutine(const engine::TaskHandle& routine) override { routine.Stop(); }
    bool IsAppPaused() const override { return _isAppPaused; }
    bool ShouldMuteVideoAd() const override;
    bool IsAnalyticsReady() const override { return _isAnalyticsReady; }
    bool IsAttributionReady() const override { return _isAttributionReady; }
    const std::string& SocialAppId() const override;
    void SetAppInputActive(bool active) override;
    void SubscribeAppPause(const Owner* owner, AppPaused listener) override;
    void UnSubscribeAppPause(const Owner* owner) override { OnAppPaused.Unsubscribe(owner); }
    void SubscribeAppQuit(const Owner* owner, engine::Callback<> listener) override;
    void UnSubscribeAppQuit(const Owner* owner) override { OnAppQuit.Unsubscribe(owner); }
    void SubscribeAppPerfChanged(const Owner* owner, AppPerfChanged listener) override;
    void UnSubscribeAppPerfChanged(const Owner* owner) override { OnAppPerfChanged.Unsubscribe(owner); }
    void SubscribeAppDateChanged(const Owner* owner, engine::Callback<> onDateChanged) override;
    void UnSubscribeAppDateChanged(const Owner* owner) override { OnDateChanged.Unsubscribe(owner); }
    void ShouldApplyFetchedConfigs() override;

    // IAdEventsListener

    void OnBannerAdRefresh(Text adPlacement, Text adUnitId, Text adNetwork, float estimatedValueUsd) override;
    void OnBannerAdFailedToLoad(Text adUnitId, Text errorMessage) override;
    void OnBannerAdClicked(Text adPlacement, Text adUnitId, Text adNetwork) override;
    void OnBannerAdPaid(Text adPlacement, Text adUnitId, Text adNetwork, std::int64_t value, Text currency,
                        int precision) override;

    void OnInterstitialAdStartLoading(Text adUnitId) override;
    void OnInterstitialAdLoaded(Text placementId, Text adUnitId) override;
    void OnInterstitialAdShow(Text placementId, Text adUnitId, Text adNetwork, float estimatedValueUsd,
                              VideoAdType adType) override;
    void OnInterstitialFailedToDisplay(VideoAdType adType, Text errorMsg) override;
    void OnInterstitialAdClosed(Text placementId, Text adUnitId, VideoAdType adType) override;
    void OnInterstitialAdFailedToLoad(Text adUnitId, Text errorMessage, VideoAdType adType) override;
    void OnInterstitialAdClicked(Text placementId, Text adUnitId, Text adNetwork, VideoAdType adType) override;
    void OnInterstitialAdPaid(Text placementId, Text adUnitId, Text adNetwork, std::int64_t value, Text currency,
                              int precision) override;

    void OnRewardedAdStartLoading(Text adUnitId) override;
    void OnRewardedAdLoaded(Text adUnitId, Text adNetwork) override;
    void OnRewardedAdShow(Text placementId, Text adUnitId, Text adNetwork) override;
    void OnRewardedAdClosed(Text placementId, Text adUnitId) override;
    void OnRewardedAdUserEarned(Text placementId, Text adUnitId, Text adNetwork, float estimatedValueUsd) override;
    void OnRewardedAdFailedToLoad(Text adUnitId, Text errorMessage) override;
    void OnRewardedAdFailedToShow(Text placementId, Text adUnitId, Text adNetwork) override;
    void OnRewardedAdPaid(Text placementId, Text adUnitId, Text adNetwork, std::int64_t value, Text currency,
                          int precision) override;

    void OnLogAdRevenue(double revenue, Text networkName, Text adUnitId, Text adPlacement) override;
    void OnLogBIAdValueAltMediation(Text adPlacement, Text adUnitId, Text networkName, double revenue, Text currency,
                                    int precision) override;
    void OnLogBIAdValueMediation(Text adFormat, Text adPlacement, Text adUnitId, Text networkName, double revenue,
                                 Text currency, int precision) override;
    void OnLogAdImpression(Text adPlatform, Text networkName, Text adUnitId, Text adFormat, Text currency,
                           double revenue, Text adPlacement) override;
    void OnMediationInterstitialPaid(Text networkName, VideoAdType adType) override;
    void OnMediationRewardedAdPaid() override;
    void OnMediationBannerPaid() override;

private:
    class QuitRelay;

    void Update() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

    void initializeServices();
    void shutDownParts();
    void registerDefaultAnalyticsAgents();
    void createAdManager();
    void createBackendClients();
    void onAnalyticsSdkReady();
    void setupDefaultConfigs();
    engine::Task<> startFetchingRemoteConfigs();
    void mediationSdkInitialized();
    void initializeAttribution();
    engine::Task<> reportRegistration(std::string userId);

    void checkForNewDay();
    void copyAdNumbers();
    /// A load that fails for want of a connection is nothing to report.
    void runWhenOnline(engine::Callback<> action);

    std::unique_ptr<sdk::AppConfigs> _appConfigs;
    std::unique_ptr<HostSettings> _settings;
    std::unique_ptr<FrameRateMeter> _frameRate;
    std::unique_ptr<sdk::AnalyticsManager> _analyticsManager;
    std::unique_ptr<MediationAdManager> _adManager;
    std::unique_ptr<IRemoteConfigsManager> _remoteConfigsManager;
    std::unique_ptr<sdk::OrvaneGameService> _gameService;
    std::unique_ptr<sdk::FeedbackManager> _feedbackManager;

    engine::Json::Object _defaultRemoteConfigs;
    PurchasedProduct _lastProduct;
    engine::DateTime _currentDay;
    /// The day's counts as of the last ad that closed.
    int _interstitialAdNumber = 0;
    int _rewardedAdNumber = 0;
    bool _isAppPaused = false;
    bool _isAnalyticsReady = false;
    bool _isAttributionReady = false;
};

} // namespace services::sdk
