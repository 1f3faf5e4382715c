#pragma once

#include "services/tracking/IAnalytic.h"

#include <memory>

namespace services {

/// Collects sinks until `Init`, and from then on hands every event to each of them in order.
class TrackingHelper {
public:
    void AddAnalytic(std::unique_ptr<IAnalytic> analytic);
    void Init();
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters);

private:
    bool _hasInit = false;
    std::vector<std::unique_ptr<IAnalytic>> _analytics;
};

} // namespace services
