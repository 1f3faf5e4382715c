/*
 * Makes spans from ticks or seconds, clamping both so that later arithmetic cannot overflow.
 */
#include "engine/core/TimeSpan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Half the range, so the sum or difference of two spans still fits before it is clamped.
constexpr std::int64_t LongestTicks = std::numeric_limits<std::int64_t>::max() / 2;
}

TimeSpan TimeSpan::FromTicks(std::int64_t ticks)
{
    TimeSpan span;
    span._ticks = std::clamp(ticks, -LongestTicks, LongestTicks);
    return span;
}

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Clamping keeps NaN, which llround cannot convert, so it becomes an empty span.
    if (std::isnan(seconds)) {
        return {};
    }
    constexpr auto LongestMilliseconds = static_cast<double>(LongestTicks / TicksPerMillisecond);
    const double milliseconds = std::clamp(seconds * 1000.0, -LongestMilliseconds, LongestMilliseconds);
    return FromTicks(std::llround(milliseconds) * TicksPerMillisecond);
}

} // namespace engine
