// What the ad manager does when the mediation service reports.

#include "services/sdk/ads/MediationAdManager.h"

#include "services/sdk/OrvaneApp.h"

namespace services::sdk {

using Listener = IAdEventsListener;

namespace {

/// The delay doubles with each failed load, up to 64 seconds.
constexpr int MostDoublings = 6;
constexpr const char* Currency = "USD";

// An unlisted or empty precision gives 0, while "exact" gives 3. The lookup tests for the key
// first because at() throws on a missing one.
int precisionCode(const std::string& precision)
{
    static const std::map<std::string, int> Codes{{"estimated", 1}, {"publisher_defined", 2}, {"exact", 3}};
    return Codes.contains(precision) ? Codes.at(precision) : 0;
}

float estimate(const platform::AdInfo& info)
{
    return static_cast<float>(info.Revenue);
}

} // namespace

// The ad handlers are registered with this manager as their owner, the key by which CleanUp
// removes them.
void MediationAdManager::subscribeToMediation()
{
    mediation().OnInitialized.Subscribe(this, &MediationAdManager::onInitialized);
    platform::AdCallbacks& banner = mediation().Banner;
    banner.OnLoaded.Subscribe(this, &MediationAdManager::onBannerLoaded);
    banner.OnLoadFailed.Subscribe(this, &MediationAdManager::onBannerLoadFailed);
    banner.OnClicked.Subscribe(this, [this](Text unit, Info info) {
        report(&Listener::OnBannerAdClicked, _bannerPlacement, unit, info.NetworkName);
    });
    subscribeToInterstitials();
    subscribeToRewardedAds();
    subscribeToRevenue();
}

void MediationAdManager::subscribeToInterstitials()
{
    platform::AdCallbacks& ads = mediation().Interstitial;
    ads.OnLoaded.Subscribe(this, [this](Text unit, Info info) {
        report(&Listener::OnInterstitialAdLoaded, unit, info.NetworkName);
        // Runs after the report, so listeners hear of the load while the record still holds its
        // previous state. The failure handler below keeps the same order.
        onLoaded(unit);
    });
    ads.OnLoadFailed.Subscribe(this, [this](Text unit, Text error) {
        report(&Listener::OnInterstitialAdFailedToLoad, unit, error, getInterAdType(unit));
        onLoadFailed(unit);
    });
    ads.OnDisplayed.Subscribe(this, [this](Text unit, Info info) {
        report(&Listener::OnInterstitialAdShow, _interstitialPlacement, unit, info.NetworkName, estimate(info),
               getInterAdType(unit));
    });
    ads.OnDisplayFailed.Subscribe(this, [this](Text unit, Text error, Info) {
        // A unit without a record is not reported, but onDisplayFailed still runs, because it has
        // to clear _isPlaying whatever the unit.
        if (find(unit)) {
            report(&Listener::OnInterstitialFailedToDisplay, getInterAdType(unit), error);
        }
        onDisplayFailed(unit);
    });
    ads.OnHidden.Subscribe(this, [this](Text unit, Info) { onHidden(unit); });
    ads.OnClicked.Subscribe(this, [this](Text unit, Info info) {
        report(&Listener::OnInterstitialAdClicked, _interstitialPlacement, unit, info.NetworkName,
               getInterAdType(unit));
    });
}

void MediationAdManager::subscribeToRewardedAds()
{
    platform::AdCallbacks& ads = mediation().Rewarded;
    ads.OnLoaded.Subscribe(this, [this](Text unit, Info info) {
        report(&Listener::OnRewardedAdLoaded, unit, info.NetworkName);
        onLoaded(unit);
    });
    ads.OnLoadFailed.Subscribe(this, [this](Text unit, Text error) {
        report(&Listener::OnRewardedAdFailedToLoad, unit, error);
        onLoadFailed(unit);
    });
    ads.OnDisplayed.Subscribe(this, [this](Text unit, Info info) {
        report(&Listener::OnRewardedAdShow, _videoPlacement, unit, info.NetworkName);
    });
    ads.OnDisplayFailed.Subscribe(this, [this](Text unit, Text, Info info) {
        report(&Listener::OnRewardedAdFailedToShow, _videoPlacement, unit, info.NetworkName);
        onDisplayFailed(unit);
    });
    ads.OnHidden.Subscribe(this, [this](Text unit, Info) { onHidden(unit); });
    ads.OnReceivedReward.Subscribe(this, [this](Text unit, const platform::AdReward& reward, Info info) {
        report(&Listener::OnRewardedAdUserEarned, _videoPlacement, unit, info.NetworkName, estimate(info));
        // The reward is granted here and not in onHidden, which passes true for a closed rewarded
        // ad whether or not a reward was earned.
        if (const Record ad = find(unit)) {
            ad->OnRewardedEarned(reward.Label, reward.Amount);
        }
    });
}

void MediationAdManager::subscribeToRevenue()
{
    // The paid report for the format goes out before the shared relay. The format labels are
    // passed on exactly as spelled here, mixed case included, so changing one changes the reported
    // data.
    mediation().Interstitial.OnRevenuePaid.Subscribe(this, [this](Text unit, Info info) {
        report(&Listener::OnMediationInterstitialPaid, info.NetworkName, getInterAdType(unit));
        relayRevenue("interstitial", info);
    });
    mediation().Rewarded.OnRevenuePaid.Subscribe(this, [this](Text, Info info) {
        report(&Listener::OnMediationRewardedAdPaid);
        relayRevenue("rewarded_video", info);
    });
    mediation().Banner.OnRevenuePaid.Subscribe(this, [this](Text, Info info) {
        report(&Listener::OnMediationBannerPaid);
        relayRevenue("banner", info);
    });
    // These two formats have no paid report of their own and go straight to the relay.
    mediation().MRec.OnRevenuePaid.Subscribe(this, [this](Text, Info info) { relayRevenue("Mrec", info); });
    mediation().AppOpen.OnRevenuePaid.Subscribe(this, [this](Text, Info info) { relayRevenue("AppOpen", info); });
}

// The handlers capture this manager, so none of them may be called once it is gone.
void MediationAdManager::CleanUp()
{
    platform::IAdMediationSdk& sdk = mediation();
    for (platform::AdCallbacks* callbacks : {&sdk.Banner, &sdk.Interstitial, &sdk.Rewarded, &sdk.MRec, &sdk.AppOpen}) {
        callbacks->Unsubscribe(this);
    }
}

void MediationAdManager::onInitialized()
{
    // Releases createBanner, which checks this flag once per frame.
    _initialized = true;
    _onSDKInitialized();
    // Reading and clearing in one step makes a pending wish open the debugger once, even if
    // initialization is reported again.
    if (std::exchange(_debuggerWanted, false)) {
        ShowMediationDebugger();
    }
}

void MediationAdManager::onLoaded(Text adUnitId)
{
    if (const Record ad = find(adUnitId)) {
        // Restarts the backoff, so the next failure waits 2 seconds again and not the longer delay
        // reached before.
        ad->RetryAttempt = 0;
        ad->AdState = State::Loaded;
    }
}

void MediationAdManager::onLoadFailed(Text adUnitId)
{
    if (const Record ad = find(adUnitId)) {
        ad->AdState = State::LoadFailed;
        // Without automatic retry the unit stays in LoadFailed until something else requests it.
        if (ad->AutoRetry) {
            ++ad->RetryAttempt;
            // The count has already been raised, so the first failure waits 1 << 1 = 2 seconds,
            // the second 4, and the sixth and later ones 64. The cap also keeps the shift within
            // the range of int.
            startLoading(ad, static_cast<float>(1 << std::min(MostDoublings, ad->RetryAttempt)));
        }
    }
}

void MediationAdManager::onDisplayFailed(Text adUnitId)
{
    // Cleared before the lookup, so that an unknown unit can't leave the manager believing an ad
    // is still playing.
    _isPlaying = false;
    if (const Record ad = find(adUnitId)) {
        // The callback is taken out of the record before it is called. If it starts another show
        // that stores a new OnAdClosed, the new one isn't wiped afterwards. False tells the caller
        // that the ad was not displayed.
        std::exchange(ad->OnAdClosed, nullptr)(false);
        if (ad->AutoPreload) {
            startLoading(ad);
        }
    }
}

void MediationAdManager::onHidden(Text adUnitId)
{
    _isPlaying = false;
    const Record ad = find(adUnitId);
    // Without a record there is no type to choose the report by and no callback to call.
    if (!ad) {
        return;
    }
    if (ad->IsRewarded()) {
        report(&Listener::OnRewardedAdClosed, _videoPlacement, adUnitId);
    } else {
        report(&Listener::OnInterstitialAdClosed, _interstitialPlacement, adUnitId, ad->AdType);
    }
    // Listeners have been told by now; the caller's callback comes next, and the preload starts
    // only after it returns. As in onDisplayFailed, the member is emptied before the call.
    std::exchange(ad->OnAdClosed, nullptr)(true);
    if (ad->AutoPreload) {
        request(ad, ad->AutoRetry);
    }
}

// One payment gives three reports whose arguments differ in order: the network name is second in
// the first report and fourth in the next. Many neighbouring arguments are plain text, so check
// the order against the listener when changing a call.
void MediationAdManager::relayRevenue(Text format, Info info) const
{
    report(&Listener::OnLogAdRevenue, info.Revenue, info.NetworkName, info.AdUnitId, info.Placement);
    report(&Listener::OnLogBIAdValueMediation, format, info.Placement, info.AdUnitId, info.NetworkName, info.Revenue,
           Currency, precisionCode(info.RevenuePrecision));
    report(&Listener::OnLogAdImpression, OrvaneApp::AdPlatform(), info.NetworkName, info.AdUnitId, info.AdFormat,
           Currency, info.Revenue, info.Placement);
}

} // namespace services::sdk
