/*
 * Passes events, user properties and screen views to the analytics SDK, with a separate queue for
 * each kind while the service is not ready. Each of these calls first tries `flushIfReady`: it
 * either sends the waiting items and then the new one, or queues the new one. A routine repeats
 * the attempt every frame until it succeeds, so the queues empty even if no further call comes.
 */
#include "services/sdk/analytics/EventAnalyticsAgent.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "services/sdk/IMainAppService.h"

namespace services::sdk {

using platform::IAnalyticsSdk;

namespace {

// The parameters are a copy, since long texts are shortened in place. The log is written first and
// shows them in full.
void sendEvent(const std::string& name, AnalyticsParameters parameters)
{
    EventAnalyticsAgent::LogToConsole(name, parameters);
    for (auto& [key, value] : parameters) {
        if (!value.IsNumber()) {
            // The limit counts characters, not bytes, so no UTF-8 sequence is cut in half. A text
            // of 120 characters keeps its first 100, and numbers stay as they are.
            value = std::string(engine::FirstCharacters(value.Text(""), EventAnalyticsAgent::LongestText));
        }
    }
    IAnalyticsSdk::Instance().LogEvent(name, parameters);
}

} // namespace

EventAnalyticsAgent::EventAnalyticsAgent(IMainAppService& appService) : _appService(appService)
{
    _appService.StartRoutine(waitForAnalyticsReady());
}

void EventAnalyticsAgent::LogSceneName(Text sceneName, Text sceneClass)
{
    AnalyticsParameters view = {{IAnalyticsSdk::ScreenNameParameter, sceneName},
                                {IAnalyticsSdk::ScreenClassParameter, sceneClass}};
    if (!flushIfReady()) {
        _pendingSceneNames.push_back(std::move(view));
        return;
    }
    LogToConsole(IAnalyticsSdk::ScreenViewEvent, view);
    IAnalyticsSdk::Instance().LogEvent(IAnalyticsSdk::ScreenViewEvent, view);
}

void EventAnalyticsAgent::SetUserProperty(Text name, Text value)
{
    if (!flushIfReady()) {
        _pendingUserProperties.push_back({name, value});
        return;
    }
    LogToConsole("user_property", {{name, value}});
    IAnalyticsSdk::Instance().SetUserProperty(name, value);
}

void EventAnalyticsAgent::LogEventWithParameters(Text eventName, const AnalyticsParameters& parameters)
{
    if (flushIfReady()) {
        sendEvent(eventName, parameters);
    } else {
        _pendingEvents.push_back({eventName, parameters});
    }
}

void EventAnalyticsAgent::LogToConsole(std::string_view eventName, const AnalyticsParameters& parameters)
{
    if (!DebugLog) {
        return;
    }
    std::string pairs;
    for (const auto& [key, value] : parameters) {
        // Parameters a=1 and b=2 of an event "x" give "[EA] x { a=1, b=2 }". Without parameters
        // only the name is written, with no braces.
        pairs += fmt::format("{}{}={}", pairs.empty() ? " { " : ", ", key, value.Text());
    }
    engine::Log::Info("[EA] {}{}{}", eventName, pairs, pairs.empty() ? "" : " }");
}

engine::Task<> EventAnalyticsAgent::waitForAnalyticsReady()
{
    while (!flushIfReady()) {
        co_await engine::NextFrame();
    }
}

bool EventAnalyticsAgent::flushIfReady()
{
    if (!_appService.IsAnalyticsReady()) {
        return false;
    }
    // Taking the queue out first means that no item is sent twice. Order is kept within a queue
    // but not between them: events go first, then user properties, then screen views.
    for (const auto& [name, parameters] : std::exchange(_pendingEvents, {})) {
        sendEvent(name, parameters);
    }
    for (const auto& [name, value] : std::exchange(_pendingUserProperties, {})) {
        IAnalyticsSdk::Instance().SetUserProperty(name, value);
    }
    for (const AnalyticsParameters& view : std::exchange(_pendingSceneNames, {})) {
        IAnalyticsSdk::Instance().LogEvent(IAnalyticsSdk::ScreenViewEvent, view);
    }
    return true;
}

} // namespace services::sdk
