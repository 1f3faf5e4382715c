/*
 * Passes each event through the sinks in the order they were added, then notes its name in the
 * crash reporter's log; before `Init` it does neither and keeps nothing for later.
 */
#include "services/tracking/TrackingHelper.h"

#include "platform/analytics/ICrashReporter.h"

namespace services {

void TrackingHelper::AddAnalytic(std::unique_ptr<IAnalytic> analytic)
{
    // After `Init` a new sink is dropped here, so none gets events without having been
    // initialized.
    if (!_hasInit) {
        _analytics.push_back(std::move(analytic));
    }
}

void TrackingHelper::Init()
{
    if (std::exchange(_hasInit, true)) {
        return;
    }
    for (const auto& analytic : _analytics) {
        analytic->Init();
    }
}

void TrackingHelper::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters)
{
    if (!_hasInit) {
        return;
    }
    for (const auto& analytic : _analytics) {
        analytic->LogEvent(eventName, parameters);
    }
    platform::ICrashReporter::Instance().Log("Event " + eventName);
}

} // namespace services
