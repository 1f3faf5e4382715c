// What the host does with the ad manager's reports.

#include "services/sdk/OrvaneApp.h"

#include "platform/Device.h"
#include "services/sdk/analytics/AnalyticsManager.h"

namespace services::sdk {

namespace {

// Converts millionths to whole units, so 1,250,000 becomes 1.25. Dividing as float keeps the
// fraction that an integer division would drop. A float has 24 bits of precision, so amounts above
// 16,777,216 millionths, about 16.78 units, can be rounded.
float fromMicros(std::int64_t value)
{
    constexpr float MicrosPerUnit = 1'000'000.0f;
    return static_cast<float>(value) / MicrosPerUnit;
}

} // namespace

// The event drops the placement and the estimated value. Raising it through RunOnMainThread lets
// the ad manager's call return before any handler runs.
void OrvaneApp::OnBannerAdRefresh(Text, Text adUnitId, Text adNetwork, float)
{
    RunOnMainThread([=, this] { evtBannerAdRefresh.Raise(adUnitId, adNetwork); });
}

// Reaches handlers only if the device is online when the action runs; the error message is not
// passed on.
void OrvaneApp::OnBannerAdFailedToLoad(Text adUnitId, Text)
{
    runWhenOnline([=, this] { evtBannerAdFailedToLoad.Raise(adUnitId); });
}

// Raised inside the ad manager's call, so a handler holds that call up until it returns.
void OrvaneApp::OnBannerAdClicked(Text, Text adUnitId, Text adNetwork)
{
    evtBannerAdClicked.Raise(adUnitId, adNetwork);
}

void OrvaneApp::OnBannerAdPaid(Text adPlacement, Text adUnitId, Text adNetwork, std::int64_t value, Text currency,
                               int precision)
{
    RunOnMainThread([=, this] {
        AnalyticsManager().LogBIAdValueBanner(AdPlatform(), adPlacement, adUnitId, adNetwork, fromMicros(value),
                                              currency, precision);
    });
}

void OrvaneApp::OnInterstitialAdStartLoading(Text adUnitId)
{
    evtInterstitialAdStartLoading.Raise(adUnitId);
}

void OrvaneApp::OnInterstitialAdLoaded(Text placementId, Text adUnitId)
{
    evtInterstitialAdLoaded.Raise(placementId, adUnitId);
}

void OrvaneApp::OnInterstitialAdShow(Text placementId, Text adUnitId, Text adNetwork, float, VideoAdType adType)
{
    RunOnMainThread([=, this] { evtInterstitialAdShow.Raise(placementId, adUnitId, adNetwork, adType); });
}

void OrvaneApp::OnInterstitialFailedToDisplay(VideoAdType adType, Text errorMsg)
{
    RunOnMainThread([=, this] { evtInterstitialFailedToDisplay.Raise(adType, errorMsg); });
}

void OrvaneApp::OnInterstitialAdClosed(Text, Text, VideoAdType adType)
{
    // Taken before the event, so a payment logged after it already carries the new number. Until
    // an ad closes the old one stays: if the copy holds 3 and the analytics count moves to 4 while
    // an ad is showing, a payment logged before the close goes out with 3.
    _interstitialAdNumber = AnalyticsManager().InterstitialAdNumber();
    evtInterstitialAdClosed.Raise(adType);
}

void OrvaneApp::OnInterstitialAdFailedToLoad(Text adUnitId, Text, VideoAdType adType)
{
    runWhenOnline([=, this] { evtInterstitialAdFailedToLoad.Raise(adUnitId, adType); });
}

void OrvaneApp::OnInterstitialAdClicked(Text placementId, Text adUnitId, Text adNetwork, VideoAdType adType)
{
    RunOnMainThread([=, this] { evtInterstitialAdClicked.Raise(placementId, adUnitId, adNetwork, adType); });
}

void OrvaneApp::OnInterstitialAdPaid(Text placementId, Text adUnitId, Text adNetwork, std::int64_t value, Text currency,
                                     int precision)
{
    // The lambda holds the host, not the number, so _interstitialAdNumber is read when the action
    // runs; an ad that closes between the report and the action can change what is logged.
    RunOnMainThread([=, this] {
        AnalyticsManager().LogBIAdValueInterstitial(AdPlatform(), placementId, adUnitId, adNetwork,
                                                    _interstitialAdNumber, fromMicros(value), currency, precision);
    });
}

void OrvaneApp::OnRewardedAdStartLoading(Text adUnitId)
{
    evtRewardedAdStartLoading.Raise(adUnitId);
}

void OrvaneApp::OnRewardedAdLoaded(Text adUnitId, Text adNetwork)
{
    evtRewardedAdLoaded.Raise(adUnitId, adNetwork);
}

void OrvaneApp::OnRewardedAdShow(Text placementId, Text adUnitId, Text adNetwork)
{
    evtRewardedAdShow.Raise(placementId, adUnitId, adNetwork);
}

void OrvaneApp::OnRewardedAdClosed(Text, Text)
{
    // Same order as for interstitials, the copy first and then the event, since OnRewardedAdPaid
    // reads the copy.
    _rewardedAdNumber = AnalyticsManager().RewardedAdNumber();
    evtRewardedAdClosed.Raise();
}

void OrvaneApp::OnRewardedAdUserEarned(Text placementId, Text adUnitId, Text adNetwork, float)
{
    RunOnMainThread([=, this] { evtRewardedAdUserEarned.Raise(placementId, adUnitId, adNetwork); });
}

void OrvaneApp::OnRewardedAdFailedToLoad(Text adUnitId, Text)
{
    runWhenOnline([=, this] { evtRewardedAdFailedToLoad.Raise(adUnitId); });
}

void OrvaneApp::OnRewardedAdFailedToShow(Text placementId, Text adUnitId, Text adNetwork)
{
    evtRewardedAdFailedToShow.Raise(placementId, adUnitId, adNetwork);
}

void OrvaneApp::OnRewardedAdPaid(Text placementId, Text adUnitId, Text adNetwork, std::int64_t value, Text currency,
                                 int precision)
{
    RunOnMainThread([=, this] {
        AnalyticsManager().LogBIAdValueRewarded(AdPlatform(), placementId, adUnitId, adNetwork, _rewardedAdNumber,
                                                fromMicros(value), currency, precision);
    });
}

void OrvaneApp::OnLogAdRevenue(double revenue, Text networkName, Text adUnitId, Text adPlacement)
{
    RunOnMainThread([=, this] { AnalyticsManager().LogAdRevenue(revenue, networkName, adUnitId, adPlacement); });
}

void OrvaneApp::OnLogBIAdValueAltMediation(Text, Text, Text, double, Text, int)
{
    // The app has only the one mediation.
}

void OrvaneApp::OnLogBIAdValueMediation(Text adFormat, Text adPlacement, Text adUnitId, Text networkName,
                                        double revenue, Text currency, int precision)
{
    // A case-sensitive search within the format's name. The three checks below do not exclude each
    // other, so a format that holds two of the words is logged twice, and one that holds none,
    // such as "REWARDED", is not logged at all.
    const auto isFormat = [&](std::string_view word) { return adFormat.find(word) != std::string::npos; };
    // Not in millionths like the values of the paid reports, so fromMicros is not applied: 0.0125
    // is logged as 0.0125.
    const auto amount = static_cast<float>(revenue);
    if (isFormat("banner")) {
        AnalyticsManager().LogBIAdValueBanner(AdPlatform(), adPlacement, adUnitId, networkName, amount, currency,
                                              precision);
    }
    if (isFormat("interstitial")) {
        AnalyticsManager().LogBIAdValueInterstitial(AdPlatform(), adPlacement, adUnitId, networkName,
                                                    _interstitialAdNumber, amount, currency, precision);
    }
    if (isFormat("rewarded_video")) {
        AnalyticsManager().LogBIAdValueRewarded(AdPlatform(), adPlacement, adUnitId, networkName, _rewardedAdNumber,
                                                amount, currency, precision);
    }
}

void OrvaneApp::OnLogAdImpression(Text adPlatform, Text networkName, Text adUnitId, Text adFormat, Text currency,
                                  double revenue, Text adPlacement)
{
    // Logs the platform named in the report, where the value logs above use AdPlatform.
    RunOnMainThread([=, this] {
        AnalyticsManager().LogAdImpression(adPlatform, networkName, adUnitId, adFormat, currency, revenue, adPlacement);
    });
}

void OrvaneApp::OnMediationInterstitialPaid(Text networkName, VideoAdType adType)
{
    // Raises the event only; the amount is logged through OnInterstitialAdPaid or
    // OnLogBIAdValueMediation.
    evtInterstitialPaid.Raise(networkName, adType);
}

void OrvaneApp::OnMediationRewardedAdPaid()
{
    evtRewardedAdPaid.Raise();
}

void OrvaneApp::OnMediationBannerPaid()
{
    evtBannerPaid.Raise();
}

void OrvaneApp::runWhenOnline(engine::Callback<> action)
{
    // The connection is checked when the action runs, not when the failure is reported, and
    // offline the action is dropped for good. It is captured by value because the parameter is
    // gone by then.
    RunOnMainThread([action] {
        if (platform::Device::IsOnline()) {
            action();
        }
    });
}

} // namespace services::sdk
