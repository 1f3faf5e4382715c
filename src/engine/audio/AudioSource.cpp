/*
 * Reckons by the real clock when its sounds end, and tells the shared `Mixer` what to play,
 * refresh or stop. `_endsAt` is the latest end of all that was started; a pause freezes `now`, and
 * `Resume` moves the end by the time lost.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace engine {

AudioSource::AudioSource(Options options) : _clip(options.clip), _loop(options.loop) {}

void AudioSource::SetClip(const AudioClip* clip)
{
    if (std::exchange(_clip, clip) != clip) {
        Stop();
    }
}

void AudioSource::SetMuted(bool muted)
{
    _muted = muted;
    Shared<Mixer>().Refresh(*this);
}

void AudioSource::Play()
{
    Stop();
    if (_clip) {
        start(*_clip, _loop);
    }
}

void AudioSource::PlayOneShot(const AudioClip& clip)
{
    start(clip, false);
}

void AudioSource::Stop()
{
    _paused = false;
    _endsAt = 0.0;
    Shared<Mixer>().Stop(*this);
}

void AudioSource::Pause()
{
    // Read before `_paused` is set, since `now` then returns `_pausedAt` itself. A second pause
    // keeps the first moment.
    _pausedAt = now();
    _paused = true;
    Shared<Mixer>().Refresh(*this);
}

void AudioSource::Resume()
{
    if (std::exchange(_paused, false)) {
        // An end at 15, paused at 12 and resumed at 20, moves to 23. A loop's infinite end stays
        // infinite.
        _endsAt += now() - _pausedAt;
        Shared<Mixer>().Refresh(*this);
    }
}

bool AudioSource::IsPlaying() const
{
    return !_paused && now() < _endsAt;
}

// No frames run while the app is paused, so the real clock stands still by itself.
void AudioSource::OnAppPause(bool paused)
{
    _appPaused = paused;
    Shared<Mixer>().Refresh(*this);
}

void AudioSource::start(const AudioClip& clip, bool loop)
{
    if (IsActive()) {
        // A short one-shot must not bring forward the end of a longer sound or of a loop.
        _endsAt = loop ? std::numeric_limits<double>::infinity() : std::max(_endsAt, now() + clip.Length());
        Shared<Mixer>().Play(*this, clip, loop);
    }
}

double AudioSource::now() const
{
    return _paused ? _pausedAt : Time::Precise(Clock::Real);
}

} // namespace engine
