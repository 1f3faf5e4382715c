/*
 * Reads the steady clock for seconds since construction and the system clock for the calendar.
 */
#include "engine/core/TimeSource.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

double steadySeconds()
{
    // Steady, so a changed system date cannot make it jump.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

SystemTimeSource::SystemTimeSource(std::uint64_t seed) : _start(steadySeconds()), _seed(seed) {}

double SystemTimeSource::Seconds() const
{
    return steadySeconds() - _start;
}

std::int64_t SystemTimeSource::UnixMilliseconds() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemTimeSource::UtcOffsetSeconds() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset in force now, daylight saving included, so it can change during a run.
    return static_cast<int>(local.tm_gmtoff);
}

} // namespace engine
