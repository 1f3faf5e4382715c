/*
 * The contract through which an ad manager reports on its ads: their loading, showing, clicks and
 * closing, and the money they make. MediationAdManager calls it through pointers to these methods
 * and skips the call when no listener is set. Everything is pure virtual, so a listener has to
 * implement the whole set, and a new event here means a change in each implementation.
 */
#pragma once

#include "services/sdk/ads/AdTypes.h"

#include <cstdint>
#include <string>

namespace services::sdk {

/// Hears everything that happens to an ad manager's ads. A `value` is a revenue in millionths of the currency, a
/// `revenue` one in whole units, and `precision` the code of how exact the ad network says it is.
class IAdEventsListener {
public:
    using Text = const std::string&;

    virtual ~IAdEventsListener() = default;

    virtual void OnBannerAdRefresh(Text adPlacement, Text adUnitId, Text adNetwork, float estimatedValueUsd) = 0;
    virtual void OnBannerAdFailedToLoad(Text adUnitId, Text errorMessage) = 0;
    virtual void OnBannerAdClicked(Text adPlacement, Text adUnitId, Text adNetwork) = 0;
    // With a value of 1250000, the ad has earned 1.25 units of the currency.
    virtual void OnBannerAdPaid(Text adPlacement, Text adUnitId, Text adNetwork, std::int64_t value, Text currency,
                                int precision) = 0;

    // MediationAdManager sends this once per load attempt, after waiting for initialisation and
    // any delay, so it can come well after the request.
    virtual void OnInterstitialAdStartLoading(Text adUnitId) = 0;
    virtual void OnInterstitialAdLoaded(Text placementId, Text adUnitId) = 0;
    virtual void OnInterstitialAdShow(Text placementId, Text adUnitId, Text adNetwork, float estimatedValueUsd,
                                      VideoAdType adType) = 0;
    // Names neither unit nor placement; the kind is all that tells which ad failed.
    virtual void OnInterstitialFailedToDisplay(VideoAdType adType, Text errorMsg) = 0;
    virtual void OnInterstitialAdClosed(Text placementId, Text adUnitId, VideoAdType adType) = 0;
    virtual void OnInterstitialAdFailedToLoad(Text adUnitId, Text errorMessage, VideoAdType adType) = 0;
    virtual void OnInterstitialAdClicked(Text placementId, Text adUnitId, Text adNetwork, VideoAdType adType) = 0;
    virtual void OnInterstitialAdPaid(Text placementId, Text adUnitId, Text adNetwork, std::int64_t value,
                                      Text currency, int precision) = 0;

    virtual void OnRewardedAdStartLoading(Text adUnitId) = 0;
    virtual void OnRewardedAdLoaded(Text adUnitId, Text adNetwork) = 0;
    virtual void OnRewardedAdShow(Text placementId, Text adUnitId, Text adNetwork) = 0;
    virtual void OnRewardedAdClosed(Text placementId, Text adUnitId) = 0;
    // Separate from the closing event, because an ad can be closed without earning its reward.
    virtual void OnRewardedAdUserEarned(Text placementId, Text adUnitId, Text adNetwork, float estimatedValueUsd) = 0;
    virtual void OnRewardedAdFailedToLoad(Text adUnitId, Text errorMessage) = 0;
    virtual void OnRewardedAdFailedToShow(Text placementId, Text adUnitId, Text adNetwork) = 0;
    virtual void OnRewardedAdPaid(Text placementId, Text adUnitId, Text adNetwork, std::int64_t value, Text currency,
                                  int precision) = 0;

    // Carries no currency, unlike the other calls that take a revenue.
    virtual void OnLogAdRevenue(double revenue, Text networkName, Text adUnitId, Text adPlacement) = 0;
    virtual void OnLogBIAdValueAltMediation(Text adPlacement, Text adUnitId, Text networkName, double revenue,
                                            Text currency, int precision) = 0;
    // The same arguments as the call above, with the format put first.
    virtual void OnLogBIAdValueMediation(Text adFormat, Text adPlacement, Text adUnitId, Text networkName,
                                         double revenue, Text currency, int precision) = 0;
    // Here the currency comes before the revenue and the placement last. The texts share one type,
    // so the compiler will not notice two that are swapped.
    virtual void OnLogAdImpression(Text adPlatform, Text networkName, Text adUnitId, Text adFormat, Text currency,
                                   double revenue, Text adPlacement) = 0;
    virtual void OnMediationInterstitialPaid(Text networkName, VideoAdType adType) = 0;
    virtual void OnMediationRewardedAdPaid() = 0;
    virtual void OnMediationBannerPaid() = 0;
};

} // namespace services::sdk
