#pragma once

#include "engine/core/Shared.h"
#include "engine/core/TimeSource.h"

namespace engine {

/// Game time follows the time scale and stands still in a paused game; real time does not.
enum class Clock { Game, Real };

/// The frame's clocks. Both advance once a frame, by a step in which a long stall is clamped.
class Time {
public:
    static constexpr float FixedDelta = 1.0f / 60.0f;
    static constexpr float LongestFrame = 0.1f;

    /// Seconds since the previous frame.
    static float Delta() { return state().delta; }
    static float RealDelta() { return state().realDelta; }
    static float Delta(Clock clock) { return clock == Clock::Game ? Delta() : RealDelta(); }

    /// Seconds from the first frame to this one.
    static float Now() { return static_cast<float>(state().now); }
    static float RealNow() { return static_cast<float>(state().realNow); }
    static double Precise(Clock clock) { return clock == Clock::Game ? state().now : state().realNow; }

    /// A new scale counts from the next frame on.
    static float Scale() { return state().scale; }
    static void SetScale(float scale) { state().scale = scale > 0.0f ? scale : 0.0f; }

    static std::uint64_t Frame() { return state().frame; }
    /// How far this frame lies between two fixed steps, from 0 to 1.
    static float FixedFraction();

    /// The unclamped clock, which also runs while the app is paused, and the calendar.
    static TimeSource& Source();

private:
    friend class Engine;

    struct State {
        TimeSource* source = nullptr;
        double lastReading = 0.0;
        double now = 0.0;
        double realNow = 0.0;
        double unstepped = 0.0;
        float delta = 0.0f;
        float realDelta = 0.0f;
        float scale = 1.0f;
        std::uint64_t frame = 0;
    };

    static State& state() { return Shared<State>(); }
    static void use(TimeSource& source);
    static void beginFrame();
    static bool takeFixedStep();
};

} // namespace engine
