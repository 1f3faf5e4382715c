/*
 * Gives screen animations their link to the screen stack: every report passes on the controller
 * that the animation was built for. The base Show and Hide report before they return, so a caller
 * must be ready for the answer during the call.
 */
#include "foundation/screens/animations/SceneAnimation.h"

#include "engine/animation/Tweens.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Object.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/screens/ScreenStack.h"

namespace foundation {

SceneAnimation::SceneAnimation(Controller& target) : _target(target) {}

void SceneAnimation::Show(bool /*hasAnimation*/)
{
    reportShown();
}

void SceneAnimation::Hide(bool /*hasAnimation*/)
{
    reportHidden();
}

void SceneAnimation::Stop()
{
    engine::tween::Kill(*this);
}

float SceneAnimation::animationTimeOr(float fallback)
{
    // A time of zero or less counts as none.
    return SceneManager::SceneAnimationTime() > 0.0f ? SceneManager::SceneAnimationTime() : fallback;
}

engine::CanvasGroup& SceneAnimation::groupAround(engine::Object& panel)
{
    const auto* canvas = panel.FindInParents<engine::Canvas>();
    // Without a canvas above it, the panel itself gets the group, and only the panel fades.
    return (canvas ? canvas->GetObject() : panel).GetOrAdd<engine::CanvasGroup>();
}

void SceneAnimation::reportShown()
{
    ScreenStack::Get().OnShown(_target);
}

void SceneAnimation::reportHidden()
{
    ScreenStack::Get().OnHidden(_target);
}

void SceneAnimation::activeTopScene()
{
    ScreenStack::Get().ActiveTopScene(_target);
}

} // namespace foundation
