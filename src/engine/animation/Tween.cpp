/*
 * Implements the tween handle, whose calls reach the tween through state() and do nothing once it
 * has ended. Settings are written straight into the tween's state. The sequence calls check the
 * type through asSequence, and Append, Join and AppendCallback all end in Insert, which hands the
 * part to SequenceState.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/SequenceState.h"
#include "engine/animation/TweenRunner.h"
#include "engine/animation/Tweens.h"

namespace engine {

namespace {

// Null passes through as null, so an ended handle stays silent, while a live tween of another kind
// throws.
detail::SequenceState* asSequence(detail::TweenState* state)
{
    auto* sequence = dynamic_cast<detail::SequenceState*>(state);
    if (state && !sequence) {
        throw InvalidOperation("Only a sequence has parts");
    }
    return sequence;
}

} // namespace

Tween::Tween(detail::TweenState& state) : _state(state) {}

Tween Tween::SetEase(Ease ease, float overshoot) const
{
    if (auto* tween = state()) {
        tween->Settings.ease = ease;
        tween->Settings.overshoot = overshoot;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (auto* tween = state()) {
        tween->Settings.delay = std::max(seconds, 0.0f);
    }
    return *this;
}

Tween Tween::SetLoops(int cycles, LoopType type) const
{
    if (auto* tween = state()) {
        // Any negative count means endless and 0 counts as one cycle: -3 becomes Endless, 0
        // becomes 1.
        tween->Settings.cycles = cycles < 0 ? Endless : std::max(cycles, 1);
        tween->Settings.loopType = type;
    }
    return *this;
}

Tween Tween::SetClock(Clock clock) const
{
    if (auto* tween = state()) {
        tween->Settings.clock = clock;
    }
    return *this;
}

Tween Tween::SetId(const Owner& id) const
{
    if (auto* tween = state()) {
        tween->Settings.id = Ref(id);
        Shared<detail::TweenRunner>().FileUnder(*tween, id);
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    if (auto* tween = state()) {
        tween->Settings.onComplete = std::move(callback);
    }
    return *this;
}

Tween Tween::Append(Tween part) const
{
    auto* sequence = asSequence(state());
    // Extending by 0 adds no time but records the present end as the append time, which Join
    // reads. In a sequence of 2 seconds the part starts at 2, and so does one joined next,
    // although the length has grown by then.
    return Insert(sequence ? sequence->Extend(0.0f) : 0.0f, part);
}

Tween Tween::Join(Tween part) const
{
    const auto* sequence = asSequence(state());
    return Insert(sequence ? sequence->LastAppendTime() : 0.0f, part);
}

Tween Tween::Insert(float time, Tween part) const
{
    auto* sequence = asSequence(state());
    if (sequence && part.state()) {
        sequence->Insert(time, *part.state());
    } else {
        // With the sequence gone, the part would otherwise run on by itself.
        part.Kill();
    }
    return *this;
}

Tween Tween::AppendInterval(float seconds) const
{
    if (auto* sequence = asSequence(state())) {
        sequence->Extend(seconds);
    }
    return *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) const
{
    // The check comes first because the delayed call is made from the dereferenced state.
    return IsActive() ? Append(tween::DelayedCall(*state(), 0.0f, std::move(callback))) : *this;
}

void Tween::Pause() const
{
    if (auto* tween = state()) {
        tween->Settings.paused = true;
    }
}

void Tween::Resume() const
{
    if (auto* tween = state()) {
        tween->Settings.paused = false;
    }
}

void Tween::Kill(Finish finish) const
{
    if (auto* tween = state()) {
        tween->Kill(finish);
    }
}

Wait Tween::Finished() const
{
    // The lambda holds its own copy of the handle, so the wait does not depend on this object
    // staying around.
    return Until([tween = *this] { return !tween.IsActive(); });
}

detail::TweenState* Tween::state() const
{
    auto* state = static_cast<detail::TweenState*>(_state.Get());
    // The state may still exist after the tween has ended, so a reference that is not null is not
    // enough. The cast holds because the only constructor that sets the reference takes a
    // TweenState.
    return state && state->IsAlive() ? state : nullptr;
}

} // namespace engine
