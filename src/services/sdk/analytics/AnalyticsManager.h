#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/TaskGroup.h"
#include "services/sdk/analytics/IAnalyticsAgent.h"

#include <memory>

namespace platform {
struct Attribution;
}

namespace services::sdk {

class IMainAppService;

/// The SDK's analytics core. It routes every report to its agents, and keeps books of its own in the preferences, from
/// which it derives events and user properties: the first open, retention, sessions, and what the ads have earned.
class AnalyticsManager final : public engine::Owner {
public:
    using Text = const std::string&;

    /// What has been reported about the player.
    struct UserInfo {
        std::string JoinDate;
        std::string Mediasource;
        int RetainedDays = 0;
        std::string Version;
        bool LimitedAdTracking = false;
        std::string Device;

        void Clone(const UserInfo& other) { *this = other; }
    };

    /// A return after `durationSessionTimeout` seconds in the background is a new session.
    AnalyticsManager(int durationSessionTimeout, IMainAppService& appService);

    engine::Event<> OnRequiredUserPropertiesReported;

    void AddAgent(std::unique_ptr<IAnalyticsAgent> agent);
    void Start();

    /// In UTC.
    engine::DateTime FirstOpenDate() const { return _firstOpenDate; }
    const UserInfo& PlayerInfo() const { return _playerInfo; }
    int RetainedDays() const { return _retainedDays; }
    /// Today's ads.
    int BannerAdNumber() const { return _bannerAdViewNumberToday; }
    int InterstitialAdNumber() const { return _interstitialAdViewNumberToday; }
    int RewardedAdNumber() const { return _rewardedAdViewNumberToday; }
    int MatchCount() const;
    int DayMatchCount() const;
    int SessionCount() const;
    int InterstitialAdViewCount() const;

    // Routing. Without `allAgents` an event skips the user-acquisition agents; a "UA" event reaches only them.

    void TrackEvent(Text eventName, bool allAgents);
    void TrackEventWithParameters(Text eventName, const AnalyticsParameters& parameters, bool allAgents);
    void TrackUAEvent(Text eventName);
    void TrackUAEventWithParameters(Text eventName, const AnalyticsParameters& parameters);
    void SetUserProperty(Text name, Text value);
    void TrackSceneName(Text sceneName, Text sceneClass);

    // Revenue

    void LogRevenue(double value, Text currency, Text transactionId, Text productId);
    void LogAdRevenue(double revenue, Text networkName, Text adUnitId, Text adPlacement);
    void LogAdImpression(Text adPlatform, Text adNetworkName, Text adUnitId, Text adFormat, Text currency,
                         double revenue, Text adPlacement);
    void LogBussinessEvent(Text productName, Text productId, double localPrice, Text currency, Text receipt,
                           Text transactionId, Text screenName, Text promoCode);
    void LogBIAdValue(Text adPlatform, Text adFormat, Text adPlacement, Text adUnitId, Text adNetwork, Text currency,
                      float estimatedValue, int precisionType);
    void LogBIAdValueBanner(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork, float estimatedValue,
                            Text currency, int precisionType);
    /// `prevAdNumber` is the day's count from before this ad, so that several reports of one ad count it once.
    void LogBIAdValueInterstitial(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork, int prevAdNumber,
                                  float estimatedValue, Text currency, int precisionType);
    void LogBIAdValueRewarded(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork, int prevAdNumber,
                              float estimatedValue, Text currency, int precisionType);

    // Milestones

    void LogFinishedGameCount();
    void LogTutorialFinished();
    void LogViewInterstitialAd();

    void AttributionChangedDelegate(const platform::Attribution& attribution);
    void SaveEnterBackgroundStartTime();

private:
    enum class Audience { All, UserAcquisition, Others };

    std::vector<IAnalyticsAgent*> agents(Audience audience) const;
    void onAppPaused(bool paused);
    void onDateChanged();
    void logFirstOpenDate();
    void logUserRetained();
    void logSession();
    void logSessionEvents(int session);
    void checkToUpdateNewDateData();
    void readAdNumbers();
    double daysSinceFirstOpen() const;

    void startReportingUserProperties();
    engine::Task<> reportUserProperties();
    engine::Task<> reportUserRetainedDays();
    engine::Task<> reportAnalyticsUserProperty(std::string name, std::string value);

    engine::DateTime _firstOpenDate;
    int _retainedDays = 0;
    int _durationSessionTimeout = 0;
    int _bannerAdViewNumberToday = 0;
    int _interstitialAdViewNumberToday = 0;
    int _rewardedAdViewNumberToday = 0;
    std::vector<std::unique_ptr<IAnalyticsAgent>> _analyticsAgents;
    IMainAppService& _appService;
    engine::TaskHandle _reportUserPropertiesRoutine;
    UserInfo _playerInfo;
};

} // namespace services::sdk
