/*
 * Holds one factor in `TimeScaler` at zero while engaged; `_scalerId` is 0 when none is held, so
 * releasing twice does nothing.
 */
#include "foundation/TimeFreeze.h"

#include "engine/core/Time.h"
#include "foundation/TimeScaler.h"

namespace foundation {

void TimeFreeze::Engage()
{
    // A ramp left running would raise the factor again and then unregister it.
    _ramp.Cancel();
    if (_scalerId == 0) {
        _scalerId = TimeScaler::Register(0.0f);
    } else {
        TimeScaler::Change(_scalerId, 0.0f);
    }
}

void TimeFreeze::Release()
{
    _ramp.Cancel();
    TimeScaler::Unregister(_scalerId);
}

void TimeFreeze::ReleaseOver(float seconds)
{
    _ramp.Restart(ramp(seconds));
}

engine::Task<> TimeFreeze::ramp(float seconds)
{
    // With `seconds` at zero the loop is skipped, so nothing is divided by it.
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += engine::Time::RealDelta()) {
        TimeScaler::Change(_scalerId, elapsed / seconds);
        co_await engine::NextFrame();
    }
    TimeScaler::Unregister(_scalerId);
}

} // namespace foundation
