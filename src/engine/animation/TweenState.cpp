/*
 * Turns elapsed time into a cycle and a moment within it. `Advance` adds up frame times and hands
 * the sum to `Seek`, which picks waiting, running or done and calls `show`. A tween in a sequence
 * ignores `Advance` and moves by `Seek` alone, back as well as forward.
 */
#include "engine/animation/TweenState.h"

namespace engine::detail {

namespace {

/// Keeps rounding in the sum of frame times from costing a frame.
constexpr double Tolerance = 1e-5;

} // namespace

TweenState::TweenState(const Owner& target, float seconds) : _seconds(std::max(0.0f, seconds)), _target(target) {}

bool TweenState::IsAlive() const
{
    return !_killed && _target.Live() && (!Settings.id || Settings.id->Live()) &&
           (!_sequence || (*_sequence && (*_sequence)->IsAlive()));
}

bool TweenState::BelongsTo(const Owner& owner) const
{
    return _target.Get() == &owner || (Settings.id && Settings.id->Get() == &owner);
}

void TweenState::Advance()
{
    const float delta = Time::Delta(Settings.clock);
    if (!_sequence && !Settings.paused && delta > 0.0f) {
        _elapsed += delta;
        Seek(_elapsed);
    }
}

void TweenState::Seek(double time)
{
    if (!IsAlive()) {
        return;
    }
    time -= Settings.delay;
    if (time < -Tolerance) {
        // A looping sequence winds its parts back.
        if (std::exchange(_stage, Stage::Waiting) != Stage::Waiting) {
            show(0, 0.0f);
        }
        return;
    }
    const bool done = !IsEndless() && time + Tolerance >= double{_seconds} * Settings.cycles;
    if (done && _stage == Stage::Done) {
        return;
    }
    if (!std::exchange(_begun, true)) {
        begin();
    }
    _stage = done ? Stage::Done : Stage::Running;
    if (done || _seconds == 0.0f) {
        // The last cycle's exact end. The floor of 0 covers a tween of no length that is endless
        // or has no cycles.
        _cycle = std::max(Settings.cycles - 1, 0);
        show(_cycle, _seconds);
    } else {
        _cycle = static_cast<int>(std::max(time, 0.0) / _seconds);
        show(_cycle, static_cast<float>(time - double{_seconds} * _cycle));
    }
    // `show` may have killed this tween, hence the second check. A nested one stays alive, so that
    // its sequence can wind it back.
    if (done && IsAlive()) {
        _killed = !_sequence;
        Settings.onComplete();
    }
}

void TweenState::Kill(Finish finish)
{
    if (finish == Finish::Yes) {
        // There is no end to seek, so the cycle under way becomes the last, without `onComplete`.
        if (IsEndless()) {
            Settings.cycles = _cycle + 1;
            Settings.onComplete = nullptr;
        }
        Seek(Settings.delay + double{_seconds} * Settings.cycles);
    }
    _killed = true;
}

} // namespace engine::detail
