#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

/// Plays a clip of its own, and any number of one-shots over it. It falls silent when it is disabled and waits while
/// the app is paused. What it reports goes by the engine's real clock, never by the sound device.
class AudioSource final : public Component {
public:
    struct Options {
        const AudioClip* clip = nullptr;
        bool loop = false;
    };

    AudioSource() = default;
    explicit AudioSource(Options options);

    const AudioClip* Clip() const { return _clip; }
    /// Another clip stops the source.
    void SetClip(const AudioClip* clip);
    bool IsLooping() const { return _loop; }
    /// Counts from the next `Play` on.
    void SetLooping(bool loop) { _loop = loop; }
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    /// Stops whatever sounds and plays the source's clip, if it has one, from the start.
    void Play();
    void PlayOneShot(const AudioClip& clip);
    /// Stops the clip and the one-shots.
    void Stop();
    void Pause();
    void Resume();

    /// Something has been started and has not ended, and the source is not paused.
    bool IsPlaying() const;
    /// Paused, by itself or with the app.
    bool IsHeld() const { return _paused || _appPaused; }

private:
    void OnDisable() override { Stop(); }
    void OnAppPause(bool paused) override;

    void start(const AudioClip& clip, bool loop);
    double now() const;

    const AudioClip* _clip = nullptr;
    bool _loop = false;
    bool _muted = false;
    bool _paused = false;
    bool _appPaused = false;
    double _pausedAt = 0.0;
    double _endsAt = 0.0;
};

} // namespace engine
