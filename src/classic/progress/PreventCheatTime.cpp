/*
 * Compares two clocks over a pause: markPause notes the calendar and the seconds since system
 * start, and CheckTimeCheatAfterPause compares how far each has moved. Separately, IsUserCheat
 * holds the device's UTC against a time fetched from the network.
 */
#include "classic/progress/PreventCheatTime.h"

#include "data/NativeHelper.h"
#include "platform/NetworkTime.h"
#include "platform/Settings.h"

#include <cmath>

namespace classic {

using data::NativeHelper;
using engine::DateTime;

namespace {

constexpr double PauseToleranceSeconds = 10.0;
constexpr double NetworkToleranceSeconds = 600.0;

} // namespace

PreventCheatTime::PreventCheatTime() : SingletonComponent("PreventCheatTime")
{
    GetObject().KeepAcrossLoads();
    markPause();
}

void PreventCheatTime::OnAppPause(bool paused)
{
    if (paused) {
        markPause();
    } else {
        CheckTimeCheatAfterPause();
    }
}

void PreventCheatTime::markPause()
{
    _isCheckCheatAfterPause = false;
    _dateTimeBeforePause = DateTime::Now();
    _totalSecondBeforePause = NativeHelper::GetTotalSecondsFromSystemStart();
}

void PreventCheatTime::CheckTimeCheatAfterPause()
{
    _totalTimePause = NativeHelper::GetTotalSecondsFromSystemStart() - _totalSecondBeforePause;
    // The first call after a pause judges and later ones only renew the length, so this
    // component's own resume and another caller's may come in either order.
    if (!std::exchange(_isCheckCheatAfterPause, true)) {
        const double byCalendar = (DateTime::Now() - _dateTimeBeforePause).TotalSeconds();
        // If the calendar moved 3600 s while the system counted 60 s, the gap of 3540 s exceeds
        // the tolerance. The absolute value catches a clock set back as well.
        _isUserCheatTime = std::abs(byCalendar - _totalTimePause) > PauseToleranceSeconds;
    }
}

engine::Task<bool> PreventCheatTime::IsUserCheat()
{
    const DateTime network = co_await GetNetworkTime();
    co_return std::abs((network - DateTime::UtcNow()).TotalSeconds()) > NetworkToleranceSeconds;
}

engine::Task<DateTime> PreventCheatTime::GetNetworkTime()
{
    const platform::NetworkTime query(platform::Settings::Text("network_time_host"));
    while (!query.IsDone()) {
        co_await engine::NextFrame();
    }
    const platform::NetworkTime::Answer& answer = query.Result();
    if (!answer.hostFound) {
        engine::Log::Error("Can't pig to server ");
    } else if (!answer.time) {
        engine::Log::Info("{}", answer.error);
        engine::Log::Error("time out get time ");
    }
    // Without an answer the device's UTC stands in, so IsUserCheat then finds almost no difference
    // and returns false.
    _timeNetwork = answer.time.value_or(DateTime::UtcNow());
    co_return _timeNetwork;
}

} // namespace classic
