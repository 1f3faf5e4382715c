/*
 * Defines the calls through which the analytics manager reaches its agents without knowing the
 * service behind them. `IsUAAgent` tells the two kinds apart; an agent with no use for a call
 * gives it an empty body.
 */
#pragma once

#include "platform/analytics/AnalyticsValue.h"

namespace services::sdk {

using platform::AnalyticsParameters;

/// The analytics manager's adapter to one outside service.
class IAnalyticsAgent {
public:
    using Text = const std::string&;

    // Lets an agent be destroyed through a pointer to this interface.
    virtual ~IAnalyticsAgent() = default;

    /// A user-acquisition agent gets only the events that are meant for it.
    virtual bool IsUAAgent() const = 0;
    virtual void LogSceneName(Text sceneName, Text sceneClass) = 0;
    virtual void SetUserProperty(Text name, Text value) = 0;
    virtual void LogEvent(Text eventName) = 0;
    virtual void LogEventWithParameters(Text eventName, const AnalyticsParameters& parameters) = 0;
    virtual void LogRevenue(Text eventName, double value, Text currency, Text transactionId, Text productId) = 0;
    // The call has no currency, so caller and agent must agree on it; `AttributionAnalyticsAgent`
    // reports US dollars.
    virtual void LogAdRevenue(double revenue, Text networkName, Text adUnitId, Text adPlacement) = 0;
    virtual void LogLoyalUser() = 0;
    virtual void LogShowBannerAd() = 0;
    virtual void LogShowInterstitialAd() = 0;
    virtual void LogBannerAdClicked(Text adUnitId, Text adNetwork) = 0;
    virtual void LogInterstitialAdClicked(Text adUnitId, Text adNetwork) = 0;
    virtual void LogCompleteRewardedAd(Text adUnitId, Text adNetwork) = 0;
};

} // namespace services::sdk
