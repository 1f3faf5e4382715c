#pragma once

#include "engine/core/Task.h"
#include "platform/analytics/IAttributionSdk.h"
#include "services/sdk/analytics/UAAnalyticsAgent.h"

#include <map>

namespace services::sdk {

class IMainAppService;

/// Reports to the attribution service: revenue, and those events for which it has issued a token. What comes before
/// the service has been started waits for it.
class AttributionAnalyticsAgent final : public UAAnalyticsAgent {
public:
    /// Each name has the token in the same position. Throws a `ConfigError` for a repeated name or too few tokens.
    AttributionAnalyticsAgent(const std::vector<std::string>& eventNames, const std::vector<std::string>& eventTokens,
                              IMainAppService& appService);

    void LogSceneName(Text, Text) override {}
    void SetUserProperty(Text, Text) override {}
    void LogEvent(Text eventName) override { track(eventName, {}); }
    void LogEventWithParameters(Text eventName, const AnalyticsParameters& parameters) override;
    void LogRevenue(Text eventName, double value, Text currency, Text transactionId, Text productId) override;
    void LogAdRevenue(double revenue, Text networkName, Text adUnitId, Text adPlacement) override;

private:
    void track(Text eventName, platform::AttributionEvent event);
    engine::Task<> waitForAttributionReady();
    void flush();

    std::map<std::string, std::string> _eventTokens;
    std::vector<platform::AttributionEvent> _pendingEvents;
    IMainAppService& _appService;
};

} // namespace services::sdk
