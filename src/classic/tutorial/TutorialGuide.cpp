/*
 * Draws the aiming hint on the canvas from positions given in the field. Showing it starts two
 * endless animations, one on the target's mark and one on the hand, and hiding it must stop both.
 */
#include "classic/tutorial/TutorialGuide.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Image.h"
#include "foundation/widgets/Widgets.h"
#include "foundation/widgets/XSkeletonGraphic.h"

namespace classic {

namespace tween = engine::tween;
using engine::Object;
using engine::Vec2;

namespace {

constexpr float DragShare = 0.45f;
constexpr float DragSeconds = 1.0f;
constexpr float PulseScale = 1.15f;
constexpr float PulseSeconds = 0.45f;

} // namespace

TutorialGuide& TutorialGuide::Build(Object& canvas, Vec2 stick)
{
    Object& guide = kit::Box(canvas, {.name = "Guide"});
    Object& mark = kit::Box(guide, {.size = {190, 190}});
    kit::Outline(mark);
    Object& hand = widgets::Figure(guide, "pickups/hand", "tutorial_click", 1.3f).GetObject();
    guide.SetActive(false);
    return guide.Add<TutorialGuide>(hand, mark, stick);
}

TutorialGuide::TutorialGuide(Object& hand, Object& mark, Vec2 stick) : _hand(hand), _mark(mark), _stick(stick) {}

// The drag covers 0.45 of the way from character to target, but starts at the stick. For a
// character at (0, 0) and a target at (4, 2), the hand moves by (1.8, 0.9) in the field's units
// before conversion to the canvas.
void TutorialGuide::Show(Vec2 character, Vec2 target)
{
    const engine::Camera& camera = engine::Camera::Main();
    _target = target;
    GetObject().SetActive(true);
    _mark.SetPosition(camera.WorldToCanvas(target));
    // An earlier pulse may have been stopped midway, so the scale starts afresh from 1.
    _mark.SetLocalScale(1.0f);
    tween::Scale(_mark, PulseScale, PulseSeconds).SetLoops(engine::Tween::Endless, engine::LoopType::Yoyo);
    _hand.SetPosition(camera.WorldToCanvas(_stick));
    tween::Move(_hand, camera.WorldToCanvas(_stick + (target - character) * DragShare), DragSeconds)
        .SetEase(engine::Ease::InOutCubic)
        .SetLoops(engine::Tween::Endless, engine::LoopType::Restart);
}

bool TutorialGuide::IsShowing() const
{
    return GetObject().IsActiveInTree();
}

void TutorialGuide::Hide()
{
    // These loops have no end of their own.
    tween::Kill(_hand);
    tween::Kill(_mark);
    GetObject().SetActive(false);
}

} // namespace classic
