/*
 * Creates the SDK host on an object that outlives scene loads and forwards the game's calls to
 * that host's ad, remote-configuration and analytics managers. `OnCreate` has to run first,
 * because the calls reach the SDK through `_host`, which it fills. Events from the host then drive
 * the state: the ad SDK's start leads to the first ad requests, a banner refresh unlocks showing
 * and hiding, and a configuration update raises the fetched flag. The two cold-start methods work
 * together through `_waitingForColdStart`.
 */
#include "services/bridge/TovikBridge.h"

#include "services/sdk/analytics/AnalyticsManager.h"
#include "services/sdk/config/IRemoteConfigsManager.h"

namespace services {

using engine::Log;

TovikBridge::TovikBridge() : SingletonComponent("TovikBridge") {}

void TovikBridge::OnCreate()
{
    // A second bridge stops here, so only the singleton creates a host and subscribes to it; the
    // second one's `_host` stays unset.
    if (Instance() != this) {
        return;
    }
    engine::Object& object = engine::Object::Create("OrvaneApp");
    object.KeepAcrossLoads();
    _host = object.Add<sdk::OrvaneApp>();
    // Before the host starts: the mediation service may be ready inside that call.
    _host->OnRemoteConfigsUpdated.Subscribe(this, &TovikBridge::handleRemoteConfigUpdated);
    _host->OnAdSDKInitialized.Subscribe(this, &TovikBridge::handleAdSDKInitialized);
    _host->evtBannerAdRefresh.Subscribe(this, [this] { _bannerLoaded = true; });
    _host->Initialize();
}

void TovikBridge::handleAdSDKInitialized() const
{
    RequestInterstitial();
    RequestRewardedAds();
}

void TovikBridge::ShowBanner() const
{
    if (_bannerLoaded) {
        ads().ActiveBannerAd();
    }
}

void TovikBridge::HideBanner() const
{
    if (_bannerLoaded) {
        ads().DeactiveBannerAd();
    }
}

void TovikBridge::ShowAdBreak() const
{
    if (ads().IsAdBreakReady()) {
        ads().ShowAdBreak("AdBreak_Placement", {}, true);
    } else {
        // Nothing is shown on this call; the request is for a later one.
        RequestAdBreak();
    }
}

void TovikBridge::ShowInterstitialSoftLaunch() const
{
    if (ads().IsSoftLaunchAdReady()) {
        ads().ShowAdSoftLaunch("InterSoftLaunch", {}, true);
    } else {
        RequestAdSoftLaunch();
    }
}

void TovikBridge::ShowInterstitialColdStart()
{
    // Set anew on each call, so finding an ad ready also ends a wait left by an earlier call.
    _waitingForColdStart = !ads().IsColdStartAdReady();
    if (!_waitingForColdStart) {
        showColdStartAd();
    }
}

void TovikBridge::HandleColdStartAdLoaded(Text adUnitId, Text)
{
    // The order of the tests matters: the exchange clears the wait only after the id has matched,
    // so the load of another ad leaves it standing. A matching load uses the wait up, and a second
    // one then shows nothing.
    if (adUnitId == ads().ColdsStartAdId() && std::exchange(_waitingForColdStart, false) &&
        ads().IsColdStartAdReady()) {
        showColdStartAd();
    }
}

void TovikBridge::ShowRewardedAd(Text adPlacement) const
{
    Log::Info("ShowRewardedAd: {}", adPlacement);
    const auto logResult = [](bool shown) { Log::Info("result: {} closed callback ", engine::BoolText(shown)); };
    ads().ShowRewardedAd(adPlacement, {}, logResult, true);
}

void TovikBridge::handleRemoteConfigUpdated()
{
    Log::Info("[tovik] OnRemoteConfigFetched");
    _fetchingIsCompleted = true;
}

bool TovikBridge::IsFirstFetchCompleted() const
{
    return _host->RemoteConfigsManager().IsFirstFetchCompleted();
}

const sdk::IConfigValue* TovikBridge::GetRemoteConfigData(Text key) const
{
    return _host->RemoteConfigsManager().GetValue(key);
}

void TovikBridge::TrackEventNoParam(Text eventName) const
{
    _host->AnalyticsManager().TrackEvent(eventName, true);
}

void TovikBridge::TrackEventWithParameters(Text eventName, const platform::AnalyticsParameters& parameters) const
{
    _host->AnalyticsManager().TrackEventWithParameters(eventName, parameters, true);
}

void TovikBridge::SetUserProperty(Text name, Text value) const
{
    // The parameters are references, but capturing them by value copies the strings, so the lambda
    // can still run after this call has returned.
    const auto set = [host = _host, name, value] { host->AnalyticsManager().SetUserProperty(name, value); };
    if (IsReadyAnalytics()) {
        set();
    } else {
        _host->WaitToAnalyticsReady(set);
    }
}

void TovikBridge::LogBussinessEvent(Text productName, Text productId, double localPrice, Text currency, Text receipt,
                                    Text transactionId, Text screenName, Text promoCode) const
{
    _host->AnalyticsManager().LogBussinessEvent(productName, productId, localPrice, currency, receipt, transactionId,
                                                screenName, promoCode);
}

void TovikBridge::LogRevenue(double value, Text currency, Text transactionId, Text productId) const
{
    _host->AnalyticsManager().LogRevenue(value, currency, transactionId, productId);
}

void TovikBridge::TrackPurchaseRevenue(const sdk::PurchasedProduct& product, Text name, Text sku, Text screenName) const
{
    _host->TrackPurchaseRevenue(product, name, sku, screenName);
}

} // namespace services
