#include "engine/animation/RigTrack.h"

#include "engine/animation/Rig.h"
#include "engine/animation/RigPose.h"
#include "engine/core/Shared.h"
#include "engine/core/WorkerPool.h"

#include <limits>

namespace engine {

namespace {

constexpr float Never = std::numeric_limits<float>::infinity();
/// Keeps rounding in the sum of frame times from costing a frame.
constexpr float Tolerance = 1e-4f;

/// Scratch space for fading, one for each thread that poses rigs.
struct FadingPose {
    RigPose pose;
};

/// Lays the key's animations over the pose, a whole one or a bone's chain; `fadingPose` gives room for the pose faded
/// out of.
template <class Pose, class Room>
void applyKey(const RigTrack::PoseKey& key, Pose& pose, Room&& fadingPose)
{
    if (!key.animation) {
        if (key.fadingFrom) {
            pose.Apply(*key.fadingFrom, key.fadingFromTime);
        }
        return;
    }
    if (!key.fadingFrom) {
        pose.Apply(*key.animation, key.time);
        return;
    }
    Pose& fading = fadingPose();
    fading = pose;
    fading.Apply(*key.fadingFrom, key.fadingFromTime);
    pose.Apply(*key.animation, key.time);
    pose.BlendFrom(fading, key.weight);
}

} // namespace

RigTrack::~RigTrack()
{
    Reset();
}

RigEntry& RigTrack::Play(const RigAnimation& animation, Loop loop)
{
    dropQueue();
    start(std::make_shared<RigEntry>(animation, loop, 0.0f));
    return *_current;
}

RigEntry& RigTrack::Queue(const RigAnimation& animation, Loop loop, float delay)
{
    if (!_current) {
        return Play(animation, loop);
    }
    if (_queue.empty()) {
        _queuedDelay = delay;
    }
    return *_queue.emplace_back(std::make_shared<RigEntry>(animation, loop, delay));
}

void RigTrack::Clear()
{
    dropQueue();
    dropCurrent();
    _hasRun = false;
}

void RigTrack::Reset()
{
    Clear();
    _previous = nullptr;
}

void RigTrack::Cut()
{
    _hasRun = false;
    if (_current) {
        _previous = nullptr;
    }
}

bool RigTrack::Advance(float seconds, Rig& rig)
{
    // Taken before the first handler runs, which most calls never come to.
    std::optional<Ref<Rig>> life;
    // Each pass runs to the end of the time given, of a cycle or of the entry.
    while (RigEntry* const entry = _current.get()) {
        // So that the entry outlives a replacement.
        std::shared_ptr<RigEntry> held;
        const auto hold = [&] {
            if (!held) {
                held = _current;
            }
            if (!life) {
                life.emplace(rig);
            }
        };
        const auto interrupted = [&] { return entry->_dropped || !life->Live(); };
        // Most steps read and write only the track's own state; the entry lies apart in memory.
        const RigAnimation& animation = *_currentAnimation;
        const float toCycleEnd = _currentOver ? Never : _currentDuration - _currentTime;
        const float step = std::min({seconds, toCycleEnd, timeToNextEntry()});
        seconds -= step;
        _currentAge += step;
        _currentTime = std::min(_currentTime + step, _currentDuration);
        _hasRun = true;

        while (_nextCueTime <= _currentTime + Tolerance) {
            const std::string_view name = animation.events[entry->_nextEvent++].name;
            keepUp();
            hold();
            entry->OnEvent.Raise(name);
            if (life->Live()) {
                rig.OnEvent.Raise(name);
            }
            if (interrupted()) {
                return life->Live();
            }
        }

        const bool cycleEnded = toCycleEnd <= step + Tolerance;
        if (cycleEnded) {
            entry->_completed = true;
            _currentTime = animation.duration;
            keepUp();
            if (entry->IsLooping()) {
                entry->SetTime(0.0f);
            }
            hold();
            entry->OnComplete.Raise();
            if (life->Live() && !animation.name.empty()) {
                rig.OnComplete.Raise(*entry);
            }
            if (interrupted()) {
                return life->Live();
            }
        }

        if (timeToNextEntry() <= Tolerance || (cycleEnded && !_queue.empty() && _queuedDelay <= 0.0f)) {
            start(_queue.front());
            _queue.erase(_queue.begin());
            _queuedDelay = _queue.empty() ? 0.0f : _queue.front()->_delay;
        } else if (!cycleEnded) {
            break;
        }
    }
    return !life || life->Live();
}

bool RigTrack::IsQuietFor(float seconds) const
{
    if (!_current) {
        return true;
    }
    // As the first pass of `Advance` reckons: its step is the whole time, and neither a cue nor the cycle's end nor
    // the next entry falls within it.
    const float toCycleEnd = _currentOver ? Never : _currentDuration - _currentTime;
    if (!(seconds <= timeToNextEntry()) || toCycleEnd <= seconds + Tolerance ||
        _nextCueTime <= std::min(_currentTime + seconds, _currentDuration) + Tolerance) {
        return false;
    }
    if (_queue.empty()) {
        return true;
    }
    return _queuedDelay > 0.0f ? std::max(_queuedDelay - (_currentAge + seconds), 0.0f) > Tolerance : !_currentOver;
}

void RigTrack::AdvanceQuietly(float seconds)
{
    if (_current) {
        _currentAge += seconds;
        _currentTime = std::min(_currentTime + seconds, _currentDuration);
        _hasRun = true;
    }
}

void RigTrack::ApplyTo(const PoseKey& key, RigPose& pose)
{
    applyKey(key, pose, []() -> RigPose& { return Shared<PerLane<FadingPose>>().Mine().pose; });
}

void RigTrack::ApplyTo(const PoseKey& key, RigBoneChain& chain)
{
    std::optional<RigBoneChain> fading;
    applyKey(key, chain, [&]() -> RigBoneChain& { return fading.emplace(); });
}

RigTrack::PoseKey RigTrack::KeyOfPose(float crossFade) const
{
    if (!_current) {
        return {.fadingFrom = _previous, .fadingFromTime = _previous ? _previousTime : 0.0f};
    }
    if (!_previous || _currentAge >= crossFade) {
        return {.animation = _currentAnimation, .time = _currentTime};
    }
    return {_currentAnimation, _currentTime, _previous, _previousTime, _currentAge / crossFade};
}

void RigTrack::start(std::shared_ptr<RigEntry> entry)
{
    dropCurrent();
    // A one-shot, such as a hit, has to start sharply; only a loop is eased into.
    if (!std::exchange(_hasRun, false) || !entry->IsLooping()) {
        _previous = nullptr;
    }
    _current = std::move(entry);
    _current->_track = this;
    _currentAnimation = &_current->_animation;
    _currentDuration = _currentAnimation->duration;
    _currentTime = _current->_time;
    _currentAge = 0.0f;
    keepUp();
}

void RigTrack::keepUp()
{
    _currentOver = _current->IsOver();
    const auto& events = _currentAnimation->events;
    _nextCueTime = _current->_nextEvent < events.size() ? events[_current->_nextEvent].time : Never;
}

void RigTrack::dropCurrent()
{
    if (const auto entry = std::exchange(_current, nullptr)) {
        entry->_dropped = true;
        entry->_track = nullptr;
        entry->_time = _currentTime;
        _previous = &entry->_animation;
        _previousTime = _currentTime;
    }
}

void RigTrack::dropQueue()
{
    for (const auto& entry : std::exchange(_queue, {})) {
        entry->_dropped = true;
    }
}

float RigTrack::timeToNextEntry() const
{
    if (_queue.empty()) {
        return Never;
    }
    if (_queuedDelay > 0.0f) {
        return std::max(_queuedDelay - _currentAge, 0.0f);
    }
    return _currentOver ? 0.0f : Never;
}

} // namespace engine
