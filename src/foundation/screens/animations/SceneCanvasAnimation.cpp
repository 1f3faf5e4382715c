/*
 * Moves a panel in a straight line between two positions that are fixed at construction: its place
 * in the layout and a point one canvas size away. Show and Hide run the same slide in opposite
 * directions, which reports to the screen stack at its end.
 */
#include "foundation/screens/animations/SceneCanvasAnimation.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RectTransform.h"

namespace foundation {

using engine::Vec2;

namespace {

constexpr float FallbackSeconds = 0.283f;
// Only a waiting place: an animated show does not start from here, but from the outside position.
constexpr Vec2 FarAway{10000.0f, 0.0f};

Vec2 wayOut(SceneCanvasAnimation::AnimationDirection direction)
{
    using enum SceneCanvasAnimation::AnimationDirection;
    if (direction == FROM_RIGHT) {
        return {engine::CanvasSize.x, 0.0f};
    }
    return {0.0f, direction == FROM_TOP ? engine::CanvasSize.y : -engine::CanvasSize.y};
}

} // namespace

// The panel must still be in its resting place here, because that is read once and the outside
// position is derived from it.
SceneCanvasAnimation::SceneCanvasAnimation(Controller& target, engine::Object& panel, AnimationDirection direction)
    : SceneAnimation(target),
      _panel(engine::ui::RectTransform::Of(panel)),
      _inside(_panel.AnchoredPosition()),
      _outside(_inside + wayOut(direction)),
      _animationTime(animationTimeOr(FallbackSeconds))
{
}

void SceneCanvasAnimation::HideBeforeShowing()
{
    _panel.SetAnchoredPosition(FarAway);
}

void SceneCanvasAnimation::Show(bool hasAnimation)
{
    slide(_outside, _inside, hasAnimation, [this] { reportShown(); });
}

void SceneCanvasAnimation::Hide(bool hasAnimation)
{
    slide(_inside, _outside, hasAnimation, [this] { reportHidden(); });
}

void SceneCanvasAnimation::slide(Vec2 from, Vec2 to, bool hasAnimation, std::function<void()> report)
{
    // An animated slide first jumps to its starting point, so a hide in the middle of a show
    // begins from the resting place.
    _panel.SetAnchoredPosition(hasAnimation ? from : to);
    if (!hasAnimation) {
        report();
        return;
    }
    // The tween acts on the panel, so Stop finds it only through the id.
    engine::tween::AnchorMove(_panel, to, _animationTime)
        .SetEase(engine::Ease::Linear)
        .SetId(*this)
        .OnRealTime()
        .OnComplete(std::move(report));
}

} // namespace foundation
