// The user properties that the analytics manager reports once, or when they change. They bypass the agents.

#include "services/sdk/analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "platform/Application.h"
#include "platform/Preferences.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "platform/analytics/IAttributionSdk.h"
#include "services/sdk/IMainAppService.h"
#include "services/sdk/OrvaneKestrumUtils.h"
#include "services/sdk/device/NativeHelper.h"

namespace services::sdk {

using platform::IAnalyticsSdk;
using platform::Preferences;

namespace {

// The stored value is the one last reported. It is compared before a report, so an unchanged
// property is not sent again at each session.
constexpr const char* DeviceKey = "USER_PROPERTY_DEVICE_TYPE";
constexpr const char* JoinDateKey = "USER_PROPERTY_JOIN_DATE";
constexpr const char* VersionKey = "USER_PROPERTY_VERSION";
constexpr const char* RetainedDaysKey = "USER_PROPERTY_RETAINEDDAYS";
constexpr const char* MediasourceKey = "ATTRIBUTION_MEDIASOURCE";

/// "Phone_360_780": the kind, and the sides in density-independent pixels.
std::string describeDevice()
{
    // A side of 1080 pixels at a scale of 3 gives 360. Fractions are cut off, not rounded.
    const auto side = [](float pixels) { return engine::TruncateToInt(pixels / NativeHelper::GetDeviceNativeScale()); };
    const int width = side(NativeHelper::GetDeviceScreenSizeHorizontal());
    const int height = side(NativeHelper::GetDeviceScreenSizeVertical());
    const bool isPhone = NativeHelper::GetDeviceScreenDiagonal() < OrvaneKestrumUtils::TabletDiagonal;
    // The shorter side comes first, so the text is the same whether the device is held upright or
    // sideways.
    return fmt::format("{}_{}_{}", isPhone ? "Phone" : "Tablet", std::min(width, height), std::max(width, height));
}

// Leaves saving to the caller, which can then store several properties with one save.
void reportAndStore(std::string_view property, const char* key, std::string_view value)
{
    IAnalyticsSdk::Instance().SetUserProperty(property, value);
    Preferences::SetString(key, value);
}

} // namespace

void AnalyticsManager::AttributionChangedDelegate(const platform::Attribution& attribution)
{
    // The network name is copied into the lambda because the work runs later on the main thread,
    // when the caller's attribution may be gone.
    _appService.RunOnMainThread([this, network = attribution.Network] {
        // The first network that has a name wins. Later changes of attribution are ignored, in
        // later runs too, since the name is stored.
        if (network.empty() || !Preferences::GetString(MediasourceKey).empty()) {
            return;
        }
        Preferences::SetString(MediasourceKey, network);
        Preferences::Save();
        _appService.StartRoutine(reportAnalyticsUserProperty("Mediasource", network));
    });
}

// Each new session calls this, and the routine of an earlier one may still be waiting for the
// analytics service. The check keeps a second one from running beside it.
void AnalyticsManager::startReportingUserProperties()
{
    if (!_reportUserPropertiesRoutine.IsRunning()) {
        _reportUserPropertiesRoutine = _appService.StartRoutine(reportUserProperties());
    }
}

engine::Task<> AnalyticsManager::reportUserProperties()
{
    co_await engine::Until([this] { return _appService.IsAnalyticsReady(); });

    // Device and join date are reported once and then stay fixed. The version is compared with the
    // running one, so it goes out again after an update.
    if (Preferences::GetString(DeviceKey).empty()) {
        reportAndStore("Device", DeviceKey, describeDevice());
    }
    if (Preferences::GetString(JoinDateKey).empty()) {
        // The first open is held in UTC but reported as the player's local date: 23:30 UTC on 5
        // March is "20240306" at UTC+7.
        reportAndStore("JoinDate", JoinDateKey, _firstOpenDate.ToLocalTime().ToString("yyyyMMdd"));
    }
    if (Preferences::GetString(VersionKey) != platform::Application::Version()) {
        reportAndStore("Version", VersionKey, platform::Application::Version());
    }
    Preferences::Save();
    // Read back from the preferences, so that the player info is also filled with values reported
    // in an earlier run.
    _playerInfo.Device = Preferences::GetString(DeviceKey);
    _playerInfo.JoinDate = Preferences::GetString(JoinDateKey);
    _playerInfo.Version = Preferences::GetString(VersionKey);
    // Awaited before the event is raised, so its listeners find the retained days already handled.
    // The answer about ad tracking comes through a callback and is not covered by the event.
    co_await reportUserRetainedDays();

    OnRequiredUserPropertiesReported.Raise();
    NativeHelper::RequestIsLimitedAdTracking([this](bool limited) {
        IAnalyticsSdk::Instance().SetUserProperty("LimitedAdTracking", engine::BoolText(limited));
        _playerInfo.LimitedAdTracking = limited;
    });
}

engine::Task<> AnalyticsManager::reportUserRetainedDays()
{
    if (Preferences::GetInt(RetainedDaysKey, -1) == _retainedDays) {
        co_return;
    }
    Preferences::SetInt(RetainedDaysKey, _retainedDays);
    Preferences::Save();
    // The number is negative when the clock stands before the day of the first open. It is
    // remembered but not reported.
    if (_retainedDays >= 0) {
        co_await reportAnalyticsUserProperty("RetainedDays", std::to_string(_retainedDays));
    }
}

// Name and value are taken by value because the routine can outlive the caller's strings while it
// waits.
engine::Task<> AnalyticsManager::reportAnalyticsUserProperty(std::string name, std::string value)
{
    co_await engine::Until([this] { return _appService.IsAnalyticsReady(); });
    IAnalyticsSdk::Instance().SetUserProperty(name, value);
}

} // namespace services::sdk
