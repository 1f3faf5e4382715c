// The analytics manager's reports of what purchases and ads have earned.

#include "services/sdk/analytics/AnalyticsManager.h"

#include "foundation/utils/StringHelper.h"
#include "platform/Preferences.h"
#include "services/sdk/OrvaneKestrumUtils.h"

namespace services::sdk {

using platform::Preferences;

namespace {

// The currency is lowered before the comparison, so "USD", "usd" and "Usd" all count as dollars.
// An empty currency does not.
bool isUsd(const std::string& currency)
{
    return foundation::StringHelper::ToLower(currency) == "usd";
}

// An empty text is reported as the word "null", so the parameter keeps a visible value. Placement
// and promo code are passed through here because both may be empty.
std::string orNull(const std::string& text)
{
    return text.empty() ? "null" : text;
}

/// Adds to the sum of one format and to that of all. Other currencies are only reported.
void addAdValue(const char* formatKey, float value, const std::string& currency)
{
    // The sums are kept in dollars and nothing is converted here, so an amount in another currency
    // must not be mixed in.
    if (!isUsd(currency)) {
        return;
    }
    // A banner worth 0.02 followed by an interstitial worth 0.05 leaves 0.02 and 0.05 under their
    // own keys and 0.07 under the common one. Both keys must grow by the same amount, or the total
    // no longer matches its parts.
    for (const char* key : {formatKey, "AD_CUM_SUM_VALUE_USD"}) {
        Preferences::SetFloat(key, Preferences::GetFloat(key) + value);
    }
    // One save after the loop writes both sums together.
    Preferences::Save();
}

} // namespace

// Only the user-acquisition audience is asked. `EventAnalyticsAgent` has empty bodies for both
// revenue calls, and purchases reach the analytics service through `LogBussinessEvent` instead.
void AnalyticsManager::LogRevenue(double value, Text currency, Text transactionId, Text productId)
{
    for (IAnalyticsAgent* agent : agents(Audience::UserAcquisition)) {
        agent->LogRevenue("in_app_purchase", value, currency, transactionId, productId);
    }
}

// There is no currency parameter, and `AttributionAnalyticsAgent` labels the amount as US dollars,
// so the caller must pass dollars.
void AnalyticsManager::LogAdRevenue(double revenue, Text networkName, Text adUnitId, Text adPlacement)
{
    for (IAnalyticsAgent* agent : agents(Audience::UserAcquisition)) {
        agent->LogAdRevenue(revenue, networkName, adUnitId, adPlacement);
    }
}

// The revenue is sent as it comes, next to its currency, and is not added to the stored sums.
// Those grow only through the `LogBIAdValue...` methods for the three formats.
void AnalyticsManager::LogAdImpression(Text adPlatform, Text adNetworkName, Text adUnitId, Text adFormat, Text currency,
                                       double revenue, Text adPlacement)
{
    const AnalyticsParameters parameters = {
        {"ad_platform", adPlatform},
        {"ad_source", adNetworkName},
        {"ad_platform_unit_id", adUnitId},
        {"ad_placement", orNull(adPlacement)},
        {"ad_format", adFormat},
        {"currency", currency},
        {"value", revenue},
    };
    TrackEventWithParameters("ad_impression", parameters, false);
}

// One call stands for one unit: the quantity is fixed at 1, which is why "value" and "price" carry
// the same local price. The transaction id is worked out from the receipt and the id passed in.
void AnalyticsManager::LogBussinessEvent(Text productName, Text productId, double localPrice, Text currency,
                                         Text receipt, Text transactionId, Text screenName, Text promoCode)
{
    const AnalyticsParameters parameters = {
        {"currency", currency},
        {"product_name", productName},
        {"quantity", 1},
        {"product_id", productId},
        {"value", localPrice},
        {"price", localPrice},
        {"transaction_id", OrvaneKestrumUtils::GetIAPProductTransactionId(receipt, transactionId)},
        {"event_source_screen_class", screenName},
        {"promo_code", orNull(promoCode)},
    };
    TrackEventWithParameters("bi_business_event", parameters, false);
}

void AnalyticsManager::LogBIAdValue(Text adPlatform, Text adFormat, Text adPlacement, Text adUnitId, Text adNetwork,
                                    Text currency, float estimatedValue, int precisionType)
{
    AnalyticsParameters parameters = {
        {"ad_platform", adPlatform},           {"ad_source", adNetwork},
        {"ad_platform_unit_id", adUnitId},     {"ad_format", adFormat},
        {"ad_placement", orNull(adPlacement)}, {"estimate_value_currency", currency},
        {"estimated_value", estimatedValue},   {"precision_type", precisionType},
    };
    // The dollar field is present only when the estimate is already in dollars. An estimate of
    // 0.01 in EUR goes out with its currency and without this key, so a reader of the event must
    // not take its absence for zero.
    if (isUsd(currency)) {
        parameters.push_back({"estimate_value_in_usd", estimatedValue});
    }
    TrackEventWithParameters("bi_ad_value", parameters, false);
}

// Adds to the sums, then reports with the format fixed as "banner". Unlike the two methods below,
// it does not touch today's number of views.
void AnalyticsManager::LogBIAdValueBanner(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork,
                                          float estimatedValue, Text currency, int precisionType)
{
    addAdValue("BANNER_AD_CUM_VALUE_USD", estimatedValue, currency);
    LogBIAdValue(adPlatform, "banner", adPlacement, adUnitId, adNetwork, currency, estimatedValue, precisionType);
}

void AnalyticsManager::LogBIAdValueInterstitial(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork,
                                                int prevAdNumber, float estimatedValue, Text currency,
                                                int precisionType)
{
    // `prevAdNumber` is the count the caller saw before this ad. If it was 4 and the member is
    // still 4, it becomes 5; if something else has already counted the ad, the member is 5 and
    // stays so. This keeps one ad from being counted twice.
    if (_interstitialAdViewNumberToday == prevAdNumber) {
        ++_interstitialAdViewNumberToday;
    }
    addAdValue("INTERSTITIAL_AD_CUM_VALUE_USD", estimatedValue, currency);
    LogBIAdValue(adPlatform, "interstitial", adPlacement, adUnitId, adNetwork, currency, estimatedValue, precisionType);
}

void AnalyticsManager::LogBIAdValueRewarded(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork,
                                            int prevAdNumber, float estimatedValue, Text currency, int precisionType)
{
    // The same guard as for interstitials, on the separate count of rewarded ads. Only the member
    // changes here; the stored number is left alone.
    if (_rewardedAdViewNumberToday == prevAdNumber) {
        ++_rewardedAdViewNumberToday;
    }
    addAdValue("REWARDED_AD_CUM_VALUE_USD", estimatedValue, currency);
    LogBIAdValue(adPlatform, "rewarded", adPlacement, adUnitId, adNetwork, currency, estimatedValue, precisionType);
}

} // namespace services::sdk
