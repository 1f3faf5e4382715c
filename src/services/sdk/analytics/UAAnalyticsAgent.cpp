/*
 * Translates ad and loyalty calls into named events sent through the agent's own `LogEvent`.
 * Showing or clicking an ad sends a general event and one for its format, so totals need no adding
 * up; ad unit and network are dropped.
 */
#include "services/sdk/analytics/UAAnalyticsAgent.h"

namespace services::sdk {

void UAAnalyticsAgent::LogLoyalUser()
{
    LogEvent("loyal_users");
}

void UAAnalyticsAgent::LogShowBannerAd()
{
    LogEvent("show_ad");
    LogEvent("show_banner");
}

void UAAnalyticsAgent::LogShowInterstitialAd()
{
    LogEvent("show_ad");
    LogEvent("show_interstitial");
}

void UAAnalyticsAgent::LogBannerAdClicked(Text, Text)
{
    LogEvent("click_ad");
    LogEvent("click_banner_ad");
}

void UAAnalyticsAgent::LogInterstitialAdClicked(Text, Text)
{
    LogEvent("click_ad");
    LogEvent("click_interstitial_ad");
}

void UAAnalyticsAgent::LogCompleteRewardedAd(Text, Text)
{
    LogEvent("complete_rewarded_ads");
}

} // namespace services::sdk
