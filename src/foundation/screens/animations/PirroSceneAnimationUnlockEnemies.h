#pragma once

#include "engine/core/Math.h"
#include "foundation/screens/animations/SceneAnimation.h"

namespace engine::ui {
class RectTransform;
}

namespace foundation {

/// The reveal of a new enemy: a rolled-up scroll spins in and then unrolls sideways. The spin runs on game time, so the
/// screen must not pause the game before it has been shown; in a paused game it hides at once.
class PirroSceneAnimationUnlockEnemies final : public SceneAnimation {
public:
    /// `background` has a fixed size; `particleLight` flashes as the scroll leaves.
    PirroSceneAnimationUnlockEnemies(Controller& target, engine::Object& background, engine::Object& glow,
                                     engine::Object& particleLight);

    void Show(bool hasAnimation) override;
    void Hide(bool hasAnimation) override;

private:
    void resetAnim();
    void unroll();
    void spinAway();
    engine::Vec2 rolledSize() const;

    engine::ui::RectTransform& _bg;
    engine::Object& _glow;
    engine::Object& _particleLight;
    engine::CanvasGroup& _canvasGroup;
    engine::Vec2 _size{};
    float _animationTime = 0.0f;
};

} // namespace foundation
