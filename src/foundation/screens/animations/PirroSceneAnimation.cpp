/*
 * Drives the height of a background and the alpha of its canvas from one number, the openness.
 * Show and Hide both go through roll, which either tweens the openness or sets it at once, and
 * setOpenness applies each value. The end of a roll is then reported to the screen stack.
 */
#include "foundation/screens/animations/PirroSceneAnimation.h"

#include "engine/animation/Tweens.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace foundation {

// The open height is read from the background as it stands, so build this before anything rolls
// the background up.
PirroSceneAnimation::PirroSceneAnimation(Controller& target, engine::Object& background)
    : SceneAnimation(target),
      _bg(engine::ui::RectTransform::Of(background)),
      _canvasGroup(groupAround(background)),
      _openHeightDelta(_bg.SizeDelta().y),
      _animationTime(animationTimeOr(TweenFallbackSeconds))
{
}

void PirroSceneAnimation::HideBeforeShowing()
{
    setOpenness(0.0f);
}

void PirroSceneAnimation::Show(bool hasAnimation)
{
    roll(1.0f, hasAnimation, [this] { reportShown(); });
}

void PirroSceneAnimation::Hide(bool hasAnimation)
{
    // Started first, so that it can be stopped if the uncovered screen opens this one again.
    roll(0.0f, hasAnimation, [this] { reportHidden(); });
    if (hasAnimation) {
        activeTopScene();
    }
}

void PirroSceneAnimation::setOpenness(float openness)
{
    _openness = openness;
    // Measured afresh, because the parent may have been fitted to other contents.
    const float closedHeightDelta = _bg.SizeDelta().y - _bg.Height();
    // A stretched background with a size delta of -40 and a height of 960 closes at -1000, a fixed
    // one of 600 at 0.
    _bg.SetSizeDelta({_bg.SizeDelta().x, std::lerp(closedHeightDelta, _openHeightDelta, openness)});
    _canvasGroup.SetAlpha(openness);
}

void PirroSceneAnimation::roll(float openness, bool hasAnimation, std::function<void()> report)
{
    if (!hasAnimation) {
        setOpenness(openness);
        report();
        return;
    }
    // Starting from the current openness lets a roll that was stopped halfway turn round without a
    // jump.
    engine::tween::Value(*this, _openness, openness, _animationTime, [this](float value) { setOpenness(value); })
        .OnRealTime()
        .OnComplete(std::move(report));
}

} // namespace foundation
