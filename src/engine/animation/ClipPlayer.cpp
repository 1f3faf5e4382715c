/*
 * Playing moves a time through the current clip, writes the pose for it and makes the calls it has
 * reached. Such a call may itself play, stop or jump, so a step compares a counter before and
 * after and drops the rest of its work if that changed.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

/// Keeps rounding in the sum of frame times from costing a frame.
constexpr float Tolerance = 1e-4f;

} // namespace

Clip& ClipPlayer::Add(Clip clip)
{
    // A list keeps its entries in place, so this reference and `_current` outlast later additions.
    return _clips.emplace_back(Entry{std::move(clip)}).clip;
}

void ClipPlayer::SetSpeed(std::string_view clip, float speed)
{
    find(clip).speed = std::max(0.0f, speed);
}

void ClipPlayer::Play(std::string_view clip)
{
    _current = &find(clip);
    _playing = true;
    _playedThrough = false;
    SetNormalizedTime(0.0f);
}

void ClipPlayer::Stop()
{
    _playing = false;
    ++_interruptions;
}

void ClipPlayer::Sample(std::string_view clip, float normalizedTime)
{
    _current = &find(clip);
    Stop();
    SetNormalizedTime(normalizedTime);
}

std::string_view ClipPlayer::CurrentClip() const
{
    return _current ? _current->clip.Name() : std::string_view();
}

float ClipPlayer::NormalizedTime() const
{
    return _current ? InverseLerp(0.0f, _current->clip.Length(), _time) : 0.0f;
}

void ClipPlayer::SetNormalizedTime(float normalizedTime)
{
    if (!_current) {
        return;
    }
    const Clip& clip = _current->clip;
    ++_interruptions;
    _time = Clamp01(normalizedTime) * clip.Length();
    // A call exactly at the new time is still to come: after `Play`, those at time 0 are made by
    // the next step.
    _nextCue = std::ranges::lower_bound(clip.Cues(), _time, {}, &Clip::Cue::time) - clip.Cues().begin();
    clip.Sample(_time);
}

void ClipPlayer::Animate()
{
    if (!_playing) {
        return;
    }
    const Clip& clip = _current->clip;
    _time += Time::Delta(_clock) * _current->speed;
    // With a length of 1 and a time of 2.25, two rounds of calls are made and 0.25 is left for the
    // pose. If a call takes over, the time it set must not be reduced.
    while (clip.IsLooping() && _time >= clip.Length()) {
        _playedThrough = true;
        if (!callCuesUpTo(clip.Length())) {
            return;
        }
        _time -= clip.Length();
        _nextCue = 0;
    }
    const bool ended = !clip.IsLooping() && _time + Tolerance >= clip.Length();
    // The end is recorded before the pose and the calls, since a call may start another clip,
    // which `_playing = false` would then halt.
    if (ended) {
        _time = clip.Length();
        _playing = false;
        _playedThrough = true;
    }
    // Taken before sampling, because a curve's setter can interrupt the player too.
    const unsigned interruptions = _interruptions;
    clip.Sample(_time);
    if (interruptions == _interruptions && callCuesUpTo(_time) && ended) {
        OnFinished.Raise(clip.Name());
    }
}

const ClipPlayer::Entry& ClipPlayer::find(std::string_view clip) const
{
    const auto found = std::ranges::find_if(_clips, [&](const Entry& entry) { return entry.clip.Name() == clip; });
    if (found == _clips.end()) {
        throw InvalidOperation(fmt::format("'{}' has no clip '{}'", GetObject().Name(), clip));
    }
    return *found;
}

/// False when one of the calls took over the player.
bool ClipPlayer::callCuesUpTo(float time)
{
    const unsigned interruptions = _interruptions;
    const std::vector<Clip::Cue>& cues = _current->clip.Cues();
    while (_nextCue < cues.size() && cues[_nextCue].time <= time + Tolerance) {
        // The index moves on before the call runs, so that a jump made inside it keeps the index
        // it set.
        Guarded(cues[_nextCue++].call);
        if (interruptions != _interruptions) {
            return false;
        }
    }
    return true;
}

} // namespace engine
