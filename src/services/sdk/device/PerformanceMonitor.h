#pragma once

#include <cstdint>
#include <string_view>

namespace services::sdk {

/// The SDK's tracing calls. No monitoring service stands behind them on this platform, so they do nothing.
class PerformanceMonitor {
public:
    static void StartPMTrace(std::string_view /*name*/) {}
    static void StopPMTrace(std::string_view /*name*/) {}
    static void SetPMTraceAttribute(std::string_view /*name*/, std::string_view /*attribute*/,
                                    std::string_view /*value*/)
    {
    }
    static void IncrementPMTraceMetric(std::string_view /*name*/, std::string_view /*metric*/, std::int64_t /*value*/)
    {
    }
};

} // namespace services::sdk
