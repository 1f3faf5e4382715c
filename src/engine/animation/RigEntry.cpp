/*
 * Keeps an entry's position in its animation and lets a coroutine wait for its end. The track's
 * clock counts while the entry plays, its own otherwise.
 */
#include "engine/animation/RigEntry.h"

#include "engine/animation/RigData.h"
#include "engine/animation/RigTrack.h"

namespace engine {

RigEntry::RigEntry(const RigAnimation& animation, Loop loop, float delay)
    : _animation(animation), _loop(loop), _delay(delay)
{
}

const std::string& RigEntry::Name() const
{
    return _animation.name;
}

float RigEntry::Duration() const
{
    return _animation.duration;
}

float RigEntry::Time() const
{
    return _track ? _track->_currentTime : _time;
}

void RigEntry::SetTime(float seconds)
{
    _time = std::clamp(seconds, 0.0f, Duration());
    const auto& events = _animation.events;
    // Finds the first event not before the new time: with events at 0.2 and 0.5, a jump to 0.5
    // leaves the second still to come.
    _nextEvent = std::ranges::lower_bound(events, _time, {}, &RigAnimation::Cue::time) - events.begin();
    if (_track) {
        _track->_currentTime = _time;
        _track->keepUp();
    }
}

Task<bool> RigEntry::Finished()
{
    // The task shares ownership, so the flags stay readable after the track lets go.
    return awaitEnd(shared_from_this());
}

Task<bool> RigEntry::awaitEnd(std::shared_ptr<const RigEntry> entry)
{
    co_await Until([&] { return entry->_completed || entry->_dropped; });
    co_return entry->_completed;
}

} // namespace engine
