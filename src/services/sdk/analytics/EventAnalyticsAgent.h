#pragma once

#include "engine/core/Task.h"
#include "services/sdk/analytics/IAnalyticsAgent.h"

namespace services::sdk {

class IMainAppService;

/// Reports every event, user property and screen view to the analytics service, and echoes it in the log. What comes
/// before the service is ready waits for it.
class EventAnalyticsAgent final : public IAnalyticsAgent {
public:
    static constexpr bool DebugLog = true;
    static constexpr const char* EVENT_LOYAL_USERS = "LoyalUsers";
    /// The service takes no longer text parameter, in characters.
    static constexpr int LongestText = 100;

    explicit EventAnalyticsAgent(IMainAppService& appService);

    bool IsUAAgent() const override { return false; }
    void LogSceneName(Text sceneName, Text sceneClass) override;
    void SetUserProperty(Text name, Text value) override;
    void LogEvent(Text eventName) override { LogEventWithParameters(eventName, {}); }
    void LogEventWithParameters(Text eventName, const AnalyticsParameters& parameters) override;
    void LogRevenue(Text, double, Text, Text, Text) override {}
    void LogAdRevenue(double, Text, Text, Text) override {}
    void LogLoyalUser() override { LogEvent(EVENT_LOYAL_USERS); }
    void LogShowBannerAd() override {}
    void LogShowInterstitialAd() override {}
    void LogBannerAdClicked(Text, Text) override {}
    void LogInterstitialAdClicked(Text, Text) override {}
    void LogCompleteRewardedAd(Text, Text) override {}

    static void LogToConsole(std::string_view eventName, const AnalyticsParameters& parameters);

private:
    struct EventData {
        std::string EventName;
        AnalyticsParameters Parameters;
    };

    struct UserProperty {
        std::string Name;
        std::string Value;
    };

    engine::Task<> waitForAnalyticsReady();
    /// Once the service is ready, sends what has waited, so that nothing newer overtakes it. False before.
    bool flushIfReady();

    std::vector<EventData> _pendingEvents;
    std::vector<UserProperty> _pendingUserProperties;
    std::vector<AnalyticsParameters> _pendingSceneNames;
    IMainAppService& _appService;
};

} // namespace services::sdk
