/*
 * Builds a film's scene once, either a frame after `Prepare` or in `Play` if that comes first, and
 * plays the clip it returns.
 */
#include "engine/animation/VideoPlayer.h"

#include "engine/scene/Object.h"

namespace engine {

VideoPlayer::VideoPlayer(Film film) : _film(std::move(film)), _player(GetObject().Add<ClipPlayer>(Clock::Real)) {}

void VideoPlayer::Prepare()
{
    StartTask(prepare());
}

void VideoPlayer::Play()
{
    setStage();
    _player.Play(_clipName);
}

Task<> VideoPlayer::prepare()
{
    co_await NextFrame();
    setStage();
}

void VideoPlayer::setStage()
{
    // The clip's name marks the stage as set, so a `Prepare` still waiting when `Play` runs builds
    // nothing more.
    if (!IsPrepared()) {
        _clipName = _player.Add(_film(GetObject())).Name();
        _player.Sample(_clipName, 0.0f);
    }
}

} // namespace engine
