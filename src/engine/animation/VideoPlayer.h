#pragma once

#include "engine/animation/ClipPlayer.h"

namespace engine {

/// Plays a film that is staged live: a clip over objects below the player's own, on real time. There is no output
/// texture; showing the player's object shows the film.
class VideoPlayer final : public Component {
public:
    /// Builds the scenery and the cast below `stage`, and returns the clip that moves them.
    using Film = std::function<Clip(Object& stage)>;

    explicit VideoPlayer(Film film);

    /// Sets the stage in the next frame, also while the object is inactive.
    void Prepare();
    bool IsPrepared() const { return !_clipName.empty(); }
    /// From the start; an unprepared film is prepared on the spot.
    void Play();
    void Stop() { _player.Stop(); }
    bool IsPlaying() const { return _player.IsPlaying(); }

private:
    Task<> prepare();
    void setStage();

    Film _film;
    ClipPlayer& _player;
    std::string _clipName;
};

} // namespace engine
