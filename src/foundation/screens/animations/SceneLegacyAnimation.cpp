/*
 * Shows and hides a screen by running a pose function from 0 to 1. One clip serves each direction,
 * and play either tweens through it or jumps to its last pose before it reports. The usual clips
 * scale a panel and fade the canvas around it.
 */
#include "foundation/screens/animations/SceneLegacyAnimation.h"

#include "engine/animation/Tweens.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Object.h"

namespace foundation {

using engine::Ease;

namespace {
constexpr float PopSeconds = 0.25f;
constexpr float PopScale = 0.7f;
} // namespace

// The clips keep a reference to the panel, which must outlive this animation.
SceneLegacyAnimation::SceneLegacyAnimation(Controller& target, engine::Object& panel)
    : SceneLegacyAnimation(target, popIn(panel), popOut(panel))
{
}

SceneLegacyAnimation::SceneLegacyAnimation(Controller& target, Clip show, Clip hide)
    : SceneAnimation(target), _show(std::move(show)), _hide(std::move(hide))
{
    _show.seconds = animationTimeOr(_show.seconds);
    _hide.seconds = animationTimeOr(_hide.seconds);
}

void SceneLegacyAnimation::HideBeforeShowing()
{
    _show.pose(0.0f);
}

void SceneLegacyAnimation::Show(bool hasAnimation)
{
    play(_show, hasAnimation, [this] { reportShown(); });
}

void SceneLegacyAnimation::Hide(bool hasAnimation)
{
    play(_hide, hasAnimation, [this] { reportHidden(); });
}

SceneLegacyAnimation::Clip SceneLegacyAnimation::popIn(engine::Object& panel)
{
    return {PopSeconds, [&panel](float t) {
                // OutBack overshoots before it settles, so the panel grows slightly past its full
                // size and then returns to 1.
                panel.SetLocalScale(std::lerp(PopScale, 1.0f, engine::Eased(Ease::OutBack, t)));
                groupAround(panel).SetAlpha(engine::Eased(Ease::OutCubic, t));
            }};
}

SceneLegacyAnimation::Clip SceneLegacyAnimation::popOut(engine::Object& panel)
{
    return {PopSeconds, [&panel](float t) {
                // InBack first dips below 0, so the panel swells a little before it shrinks to
                // 0.7.
                panel.SetLocalScale(std::lerp(1.0f, PopScale, engine::Eased(Ease::InBack, t)));
                groupAround(panel).SetAlpha(1.0f - engine::Eased(Ease::InQuad, t));
            }};
}

void SceneLegacyAnimation::play(const Clip& clip, bool hasAnimation, std::function<void()> report)
{
    if (!hasAnimation) {
        // The end of either clip is at 1: fully shown for one, fully hidden for the other.
        clip.pose(1.0f);
        report();
        return;
    }
    // Linear, because the poses ease the time themselves and would otherwise be eased twice.
    engine::tween::Value(*this, 0.0f, 1.0f, clip.seconds, clip.pose)
        .SetEase(Ease::Linear)
        .OnRealTime()
        .OnComplete(std::move(report));
}

} // namespace foundation
