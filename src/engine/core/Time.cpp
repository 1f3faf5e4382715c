/*
 * Turns readings of a time source into frame deltas and running clocks, and collects scaled time
 * to be taken in fixed steps. A source must be set before the first frame begins, as its reading
 * is what that frame is measured from.
 */
#include "engine/core/Time.h"

#include "engine/core/Error.h"
#include "engine/core/Math.h"

namespace engine {

namespace {
// Keeps rounding from giving one frame no step and the next one two.
constexpr double StepTolerance = 1e-5;
constexpr double StepSeconds = 1.0 / 60.0;
} // namespace

float Time::FixedFraction()
{
    return Clamp01(static_cast<float>(state().unstepped / StepSeconds));
}

TimeSource& Time::Source()
{
    if (!state().source) {
        throw InvalidOperation("No engine is running");
    }
    return *state().source;
}

void Time::use(TimeSource& source)
{
    state().source = &source;
    state().lastReading = source.Seconds();
}

void Time::beginFrame()
{
    State& time = state();
    const double reading = time.source->Seconds();
    // Time beyond the cap is dropped, not caught up later, because the full reading is stored
    // below.
    const double real = std::min<double>(reading - time.lastReading, LongestFrame);
    const double game = real * time.scale;
    time.lastReading = reading;
    time.realDelta = static_cast<float>(real);
    time.delta = static_cast<float>(game);
    time.realNow += real;
    time.now += game;
    time.unstepped += game;
    ++time.frame;
}

bool Time::takeFixedStep()
{
    if (state().unstepped < StepSeconds - StepTolerance) {
        return false;
    }
    // The tolerance can leave this slightly below zero, which `FixedFraction` clamps.
    state().unstepped -= StepSeconds;
    return true;
}

} // namespace engine
