/*
 * Turns a picture along the stroke, fades it in, holds it and fades it out, then ends the effect.
 */
#include "player/attacks/SplashEffect.h"

#include "engine/animation/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace player {

namespace {

constexpr float FadeInSeconds = 0.25f;
constexpr float FadeOutSeconds = 0.35f;

} // namespace

void SplashEffect::Init(engine::Vec2 dir)
{
    GetObject().SetLocalRotation(engine::AngleOf(dir));
    StartRoutine(show());
}

engine::Task<> SplashEffect::show()
{
    _renderer.SetColor(engine::White.WithAlpha(0.0f));
    engine::tween::Fade(_renderer, 1.0f, FadeInSeconds).SetEase(engine::Ease::OutExpo);
    // Counted from the start of the fade-in: with 1.0 it is full from 0.25 to 1.0 and gone at
    // 1.35.
    co_await engine::Seconds(_autoHideInSeconds);
    engine::tween::Fade(_renderer, 0.0f, FadeOutSeconds).OnComplete(this, &SplashEffect::DestroyEffect);
}

} // namespace player
