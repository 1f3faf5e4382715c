/*
 * Forwards events, user properties and scene names to a list of analytics agents, and reacts when
 * the app pauses, resumes, quits or sees the date change. Each tracking call asks agents() for one
 * audience and passes its arguments on in the order the agents were added. Agents should be added
 * before Start, since a report reaches only those already in the list.
 */
#include "services/sdk/analytics/AnalyticsManager.h"

#include "services/sdk/IMainAppService.h"

namespace services::sdk {

AnalyticsManager::AnalyticsManager(int durationSessionTimeout, IMainAppService& appService)
    : _durationSessionTimeout(durationSessionTimeout), _appService(appService)
{
    _appService.SubscribeAppPause(this, [this](bool paused) { onAppPaused(paused); });
    _appService.SubscribeAppDateChanged(this, [this] { onDateChanged(); });
    _appService.SubscribeAppQuit(this, [this] { SaveEnterBackgroundStartTime(); });
    checkToUpdateNewDateData();
    readAdNumbers();
}

void AnalyticsManager::AddAgent(std::unique_ptr<IAnalyticsAgent> agent)
{
    _analyticsAgents.push_back(std::move(agent));
}

void AnalyticsManager::Start()
{
    logFirstOpenDate();
    logUserRetained();
    logSession();
    startReportingUserProperties();
}

void AnalyticsManager::TrackEvent(Text eventName, bool allAgents)
{
    for (IAnalyticsAgent* agent : agents(allAgents ? Audience::All : Audience::Others)) {
        agent->LogEvent(eventName);
    }
}

void AnalyticsManager::TrackEventWithParameters(Text eventName, const AnalyticsParameters& parameters, bool allAgents)
{
    for (IAnalyticsAgent* agent : agents(allAgents ? Audience::All : Audience::Others)) {
        agent->LogEventWithParameters(eventName, parameters);
    }
}

void AnalyticsManager::TrackUAEvent(Text eventName)
{
    for (IAnalyticsAgent* agent : agents(Audience::UserAcquisition)) {
        agent->LogEvent(eventName);
    }
}

void AnalyticsManager::TrackUAEventWithParameters(Text eventName, const AnalyticsParameters& parameters)
{
    for (IAnalyticsAgent* agent : agents(Audience::UserAcquisition)) {
        agent->LogEventWithParameters(eventName, parameters);
    }
}

void AnalyticsManager::SetUserProperty(Text name, Text value)
{
    for (IAnalyticsAgent* agent : agents(Audience::All)) {
        agent->SetUserProperty(name, value);
    }
}

void AnalyticsManager::TrackSceneName(Text sceneName, Text sceneClass)
{
    for (IAnalyticsAgent* agent : agents(Audience::All)) {
        agent->LogSceneName(sceneName, sceneClass);
    }
}

// The pointers are borrowed: _analyticsAgents keeps ownership, so the result is meant for
// immediate use.
std::vector<IAnalyticsAgent*> AnalyticsManager::agents(Audience audience) const
{
    std::vector<IAnalyticsAgent*> chosen;
    for (const auto& agent : _analyticsAgents) {
        // For Others the right-hand comparison is false, so agents whose IsUAAgent() is false
        // match; for UserAcquisition it is true and selects the rest.
        if (audience == Audience::All || agent->IsUAAgent() == (audience == Audience::UserAcquisition)) {
            chosen.push_back(agent.get());
        }
    }
    return chosen;
}

void AnalyticsManager::onAppPaused(bool paused)
{
    if (paused) {
        SaveEnterBackgroundStartTime();
        return;
    }
    // The date may have changed in the background, so the daily data is checked before the session
    // is logged.
    checkToUpdateNewDateData();
    logSession();
}

void AnalyticsManager::onDateChanged()
{
    logUserRetained();
    checkToUpdateNewDateData();
    _appService.StartRoutine(reportUserRetainedDays());
}

} // namespace services::sdk
