/*
 * Builds the loading overlay and spins its icon while the component is enabled.
 */
#include "app/intro/Loading.h"

#include "engine/animation/Tweens.h"
#include "foundation/screens/Screen.h"
#include "kit/Kit.h"

namespace app {

namespace {
constexpr float TurnSeconds = 2.0f;
}

void Loading::OnEnable()
{
    // Each loop adds to the angle reached, at an even 180 degrees a second, so no seam shows.
    _spin = engine::tween::RotateBy(_image, -360.0f, TurnSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(engine::Tween::Endless, engine::LoopType::Incremental)
                .OnRealTime();
}

void Loading::OnDisable()
{
    // The tween never ends by itself, so it is stopped before the angle is reset.
    _spin.Kill();
    _image.SetLocalRotation(0.0f);
}

void BuildLoading(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas);
    kit::Label(canvas, "Loading", kit::Heading, {.at = {0, -190}});
    foundation::MakeScreen(root.Add<Loading>(kit::Icon(canvas, "ui/shuriken", 220).GetObject()));
}

} // namespace app
