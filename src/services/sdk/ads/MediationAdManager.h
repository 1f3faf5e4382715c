/*
 * Joins two halves that share one SDK, listener and set of options: records for full-screen ads,
 * and a single banner with its own flags. Calls that name a kind go through the slots and throw
 * when it has no unit; calls that name an id go through the map of units and take an unknown id as
 * an ordinary answer. Construct the manager, let the host store it, then call Start. Requests made
 * earlier are kept waiting until the SDK has initialised.
 */
#pragma once

#include "services/sdk/ads/BannerConfigs.h"
#include "services/sdk/ads/MediationOptions.h"
#include "services/sdk/ads/VideoAdInfo.h"

#include <map>

namespace services::sdk {

class IMainAppService;

/// The host's ad manager, over the mediation service. It keeps a record for each full-screen unit, retries failed
/// loads with a growing delay, places the banner, and tells its listener all that happens. An operation on a kind of
/// ad that has no unit throws.
class MediationAdManager final : public engine::Owner, public IAdManager {
public:
    // Throws when one unit id is given for two kinds. Nothing is initialised yet; that is left to
    // Start.
    MediationAdManager(MediationOptions options, IMainAppService& appService, engine::Callback<> onSDKInitialized);

    /// Initialises the mediation service. That may answer inside the call, so the host must hold the manager by then.
    void Start();
    void ShowMediationDebugger();

    IAdEventsListener* AdEventsListener() const override { return _listener; }
    // The listener is borrowed, not owned, so it must be taken away with a null before it is
    // destroyed.
    void SetAdEventsListener(IAdEventsListener* listener) override { _listener = listener; }
    void CleanUp() override;
    // Only stored here. The list goes to the SDK with the next load, and an empty list is not
    // sent, so it does not clear an earlier one.
    void SetTestDevices(const std::vector<std::string>& testDevices) override { _testDevices = testDevices; }
    void ShowDebuggerPanel() override {}
    bool IsPlayingFullscreenlAds() const override { return _isPlaying; }

    std::string BannerAdId() const override { return _banner.AdId; }
    std::string BannerPlacementId() const override { return _bannerPlacement; }
    void SetBannerPlacementId(Text placementId) override { _bannerPlacement = placementId; }
    bool IsPaddingBannerSupported() const override { return true; }
    bool IsUsingAdaptiveBanner() const override { return _banner.Adaptive; }
    int PaddingBannerX() const override { return _banner.PaddingX; }
    int PaddingBannerY() const override { return _banner.PaddingY; }
    bool IsBannerAdCreated() const { return _bannerCreated; }
    // Whether the banner is hidden plays no part: created and loaded is enough.
    bool IsBannerAdActive() const override { return _bannerCreated && _bannerLoaded; }
    engine::Vec2 BannerPositionInPixels() const override { return _bannerPosition; }
    void RequestBanner() override;
    void ActiveBannerAd() override;
    void DeactiveBannerAd() override;
    void DestroyBannerAd() override;
    void RefreshBannerConfigs(Text bannerAdId, int paddingX, int paddingY, bool useAdaptiveBanner) override;
    void SetSafeTopAdaptiveBanner(float screenPosY) override;
    /// Keeps the banner hidden while the frame rate is low, for a host that passes that on.
    void OnAppPerfChanged(bool lowPerformance);

    /// Empty when no unit is configured.
    std::string InterstitialAdId() const override;
    // Throws when there is no cold start unit, unlike the interstitial's id, which is then empty.
    std::string ColdsStartAdId() const override { return slot(Type::InterColdStart)->AdUnitId; }
    void RefreshInterstitialConfigs(Text interstitialAdId) override;
    // Looks at the state alone, so it can be true for an ad that has gone stale; the ready checks
    // below are the ones that decide whether a show will work.
    bool IsInterstitialAdLoaded() const override { return slot(Type::InterNormal)->AdState == State::Loaded; }
    bool IsInterstitialAdFailedToLoad() const override { return slot(Type::InterNormal)->AdState == State::LoadFailed; }
    // An id that was never requested or configured gives false here and in the failure check
    // below, so two false answers do not mean that a load is under way.
    bool CheckInterstitialAdLoaded(Text adUnitId) const override { return isIn(State::Loaded, adUnitId); }
    bool CheckInterstitialAdFailedToLoad(Text adUnitId) const override { return isIn(State::LoadFailed, adUnitId); }
    bool IsInterstitialReady() const override { return slot(Type::InterNormal)->IsReady(); }
    bool IsSoftLaunchAdReady() const override { return slot(Type::InterSoftLaunch)->IsReady(); }
    bool IsColdStartAdReady() const override { return slot(Type::InterColdStart)->IsReady(); }
    bool IsAdBreakReady() const override { return slot(Type::InterAdBreak)->IsReady(); }
    void RequestInterstitial(bool autoRetry) override;
    void RequestInterstitial(Text adUnitId, bool autoRetry) override;
    void RequestColdStartAd(bool autoRetry) override { request(slot(Type::InterColdStart), autoRetry); }
    void RequestSoftLaunchAd(bool autoRetry) override { request(slot(Type::InterSoftLaunch), autoRetry); }
    void RequestAdBreak(bool autoRetry) override { request(slot(Type::InterAdBreak), autoRetry); }
    void ShowInterstitial(Text placementId, Closed cb, bool autoPreLoad) override;
    void ShowInterstitialAd(Text adUnitId, Text placementId, Closed cb, bool autoPreLoad) override;
    void ShowAdBreak(Text placementId, Closed cb, bool autoPreLoad) override;
    void ShowAdSoftLaunch(Text placementId, Closed cb, bool autoPreLoad) override;
    void ShowAdColdStart(Text placementId, Closed cb, bool autoPreLoad) override;
    engine::Task<> WaitForInterstitialAdLoadedAndCallback(Polled cb, float timeout) override;
    engine::Task<> WaitForInterstitialAdLoadedAndCallback(std::string adUnitId, Polled cb, float timeout) override;
    void AskToReloadMutedInterstitialAd() override;
    void AskToReloadMutedInterstitialAd(Text adUnitId) override;

    bool IsRewardedAdLoaded() const override { return slot(Type::RewardedAd)->AdState == State::Loaded; }
    bool IsRewardedAdLoaded(Text adUnitId) const override { return isIn(State::Loaded, adUnitId); }
    // The lookup comes first, so a missing rewarded unit throws before anything is requested.
    void RequestRewardedAd(bool autoRetry) override { request(slot(Type::RewardedAd), autoRetry); }
    void RequestRewardedAd(Text adUnitId, bool autoRetry) override;
    void ShowRewardedAd(Text placementId, RewardEarned cbRewardEarned, Closed cbClosed, bool autoPreLoad) override;
    void ShowRewardedAd(Text placementId, Text adUnitId, RewardEarned cbRewardEarned, Closed cbClosed,
                        bool autoPreLoad) override;
    engine::Task<> WaitForRewardedAdLoadedAndCallback(std::string adUnitId, Polled cb, float timeout) override;

private:
    using Type = VideoAdType;
    using State = FullscreenAdState;
    using Info = const platform::AdInfo&;
    /// Shared, because a callback may replace the record that it was called for.
    using Record = std::shared_ptr<VideoAdInfo>;

    static constexpr const char* LogTag = "[MediationAdManager] ";
    // Takes the place of an empty placement when an ad is shown, so the SDK gets a text in any
    // case.
    static constexpr const char* NoPlacement = "null";

    static platform::IAdMediationSdk& mediation() { return platform::IAdMediationSdk::Instance(); }

    // Three ways to a record: this one throws when the kind has none, the next returns null, and
    // the last creates it. Choose by what a missing unit means to the caller.
    Record slot(Type type) const;
    Record find(Text adUnitId) const;
    Record findOrAdd(Text adUnitId, Type type);
    bool isIn(State state, Text adUnitId) const;
    Type getInterAdType(Text adUnitId) const;
    void applyTestDevices() const;

    void request(const Record& ad, bool autoRetry);
    // Replaces whatever routine the record has. The delay is in seconds and may be left out for a
    // load that should go out at once.
    void startLoading(const Record& ad, float delay = 0.0f);
    engine::Task<> load(Record ad, float delay);
    // Accepts a null record, which ends the show with a false callback.
    void show(const Record& ad, Text placementId, Closed cb, bool autoPreload);
    engine::Task<> waitForLoad(std::string adUnitId, Polled cb, float timeout);

    void subscribeToMediation();
    void subscribeToInterstitials();
    void subscribeToRewardedAds();
    void subscribeToRevenue();
    void onInitialized();
    void onLoaded(Text adUnitId);
    void onLoadFailed(Text adUnitId);
    void onDisplayFailed(Text adUnitId);
    void onHidden(Text adUnitId);
    void relayRevenue(Text format, Info info) const;

    /// Calls the listener, if there is one.
    template <class Method, class... Args>
    void report(Method method, const Args&... arguments) const
    {
        // Without a listener the event is simply lost, not queued, so one that is set late misses
        // what came before.
        if (_listener) {
            (_listener->*method)(arguments...);
        }
    }

    engine::Task<> createBanner();
    void createBannerView();
    void createBannerInSafeArea(engine::Vec2 size);
    void placeBanner(std::optional<engine::Vec2> topLeft, std::optional<float> width) const;
    void recreateBanner(Text previousAdId);
    void onBannerLoaded(Text adUnitId, Info info);
    void onBannerLoadFailed(Text adUnitId, Text error);
    engine::Task<> revealBanner();
    // Two separate reasons, either of which is enough. If the game hid the banner and the frame
    // rate then drops and recovers, clearing the second flag leaves the banner hidden, as the
    // first is still set.
    bool isBannerHidden() const { return _bannerAskedHidden || _bannerHiddenForLowPerformance; }

    // Must stay above the debugger flag and the banner settings: members are initialised in the
    // order of declaration, and those two read the options. Start also needs the key and user id
    // after construction.
    MediationOptions _options;
    // A reference, so the service has to outlive the manager and its routines.
    IMainAppService& _appService;
    engine::Callback<> _onSDKInitialized;
    IAdEventsListener* _listener = nullptr;
    std::vector<std::string> _testDevices;
    bool _initialized = false;
    bool _debuggerWanted = false;

    // One record per unit id, including units requested only by id, which have no slot.
    std::map<std::string, Record> _units;
    // The configured kinds, pointing to the same records as the map above, so a state changed
    // through one is seen through the other. Replacing a unit has to update both.
    std::map<Type, Record> _slots;
    std::string _videoPlacement = NoPlacement;
    std::string _interstitialPlacement = NoPlacement;
    // Set only when a ready ad is about to be shown, so a refused show leaves it as it was.
    bool _isPlaying = false;

    // The unit and the adaptive setting start from the options, and the paddings at zero until a
    // refresh brings others.
    BannerConfigs _banner;
    std::string _bannerPlacement = "banner_all";
    /// The highest that an adaptive banner may reach, in pixels from the bottom; 0 for no limit.
    int _bannerSafeTop = 0;
    engine::Vec2 _bannerPosition{};
    engine::TaskHandle _bannerCreation;
    bool _bannerCreated = false;
    bool _bannerLoaded = false;
    bool _bannerAskedHidden = false;
    bool _bannerHiddenForLowPerformance = false;
};

} // namespace services::sdk
