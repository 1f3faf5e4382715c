/*
 * Declares what the game asks of an analytics service: a dependency check, a switch for
 * collecting, events with parameters, and facts about the user. Callers work against this
 * interface, and the local version writes to a journal instead.
 */
#pragma once

#include "engine/core/Callback.h"
#include "platform/DependencyStatus.h"
#include "platform/Replaceable.h"
#include "platform/analytics/AnalyticsValue.h"

namespace platform {

/// The outside service that collects events and user properties.
class IAnalyticsSdk : public Replaceable<IAnalyticsSdk> {
public:
    // Shared names, so that callers and implementations spell a screen view alike.
    static constexpr std::string_view ScreenViewEvent = "screen_view";
    static constexpr const char* ScreenNameParameter = "screen_name";
    static constexpr const char* ScreenClassParameter = "screen_class";

    static std::unique_ptr<IAnalyticsSdk> MakeLocal();

    /// The answer may come inside the call.
    virtual void CheckDependencies(engine::Callback<DependencyStatus> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
};

} // namespace platform
