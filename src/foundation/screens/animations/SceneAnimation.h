#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace foundation {

class Controller;

/// The way a screen appears and leaves. It reports when it has finished; this base does so at once.
class SceneAnimation : public engine::Component {
public:
    explicit SceneAnimation(Controller& target);

    /// Takes the pose that the screen waits in for an animated show.
    virtual void HideBeforeShowing() {}
    virtual void Show(bool hasAnimation);
    virtual void Hide(bool hasAnimation);
    /// Ends every tween that has this as its target or id, unreported.
    void Stop();

protected:
    static constexpr float TweenFallbackSeconds = 0.287f;

    /// The screen manager's animation time, if it has one.
    static float animationTimeOr(float fallback);
    /// What fades the whole canvas that a panel is on.
    static engine::CanvasGroup& groupAround(engine::Object& panel);

    void reportShown();
    void reportHidden();
    /// Gives the focus back to the screen below, which after a full-screen view is also announced as shown again.
    void activeTopScene();

private:
    Controller& _target;
};

} // namespace foundation
