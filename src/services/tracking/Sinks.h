#pragma once

#include "services/tracking/IAnalytic.h"

namespace services {

/// Hands events to the operations SDK, if it has a host.
class OrvaneAnalytic final : public IAnalytic {
public:
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void LogPayment(const Payment& payment) override;
};

/// One "[TRACK]" line an event, for debug builds.
class TrackingDebugLog final : public IAnalytic {
public:
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void LogPayment(const Payment& payment) override;
};

/// A line for each event and for each of its parameters, marked up for a console with colours.
class ConsoleLogAnalytic final : public IAnalytic {
public:
    void Init() override;
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void LogPayment(const Payment& payment) override;
};

/// Hands events straight to the analytics service.
class EventAnalytic final : public IAnalytic {
public:
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
};

} // namespace services
