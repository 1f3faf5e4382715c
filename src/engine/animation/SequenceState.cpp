/*
 * Plays its parts by seeking each to the sequence's time less the part's start. Inserting keeps
 * the parts sorted and stretches the length to the latest end, while showing a time first plays
 * out the cycles passed since the last call.
 */
#include "engine/animation/SequenceState.h"

namespace engine::detail {

namespace {

constexpr float BeforeTheStart = -1.0f;

} // namespace

void SequenceState::Insert(float time, TweenState& part)
{
    if (part.IsEndless() || &part == this) {
        throw InvalidOperation("A sequence can hold neither an endless tween nor itself");
    }
    part.NestIn(*this);
    // Parts with equal starts keep the order in which they were inserted.
    _parts.insert(std::ranges::upper_bound(_parts, time, {}, &Part::start), {time, part});
    _seconds = std::max(_seconds, time + part.TotalSeconds());
}

float SequenceState::Extend(float seconds)
{
    _lastAppendTime = _seconds;
    _seconds += std::max(seconds, 0.0f);
    return _lastAppendTime;
}

void SequenceState::show(int cycle, float time)
{
    while (_shownCycle < cycle) {
        moveTo(runsBackwards(_shownCycle++) ? 0.0f : _seconds);
        if (Settings.loopType != LoopType::Yoyo) {
            // Rewinds before the next cycle. At -1 even a part that starts at 0 is given a
            // negative time, which 0 would not do.
            moveTo(BeforeTheStart);
        }
    }
    _shownCycle = cycle;
    moveTo(runsBackwards(cycle) ? _seconds - time : time);
}

void SequenceState::moveTo(float time)
{
    // Of several parts that write one value, the one passed last must have the last word.
    const bool forwards = time >= std::exchange(_shownTime, time);
    const std::size_t count = _parts.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Part part = _parts[forwards ? i : count - 1 - i];
        if (part.tween) {
            part.tween->Seek(double{time} - part.start);
        }
    }
}

} // namespace engine::detail
