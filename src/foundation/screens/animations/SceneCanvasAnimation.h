#pragma once

#include "engine/core/Math.h"
#include "foundation/screens/animations/SceneAnimation.h"

namespace engine::ui {
class RectTransform;
}

namespace foundation {

/// Slides a panel in from an edge of the canvas to where its layout put it, and out again.
class SceneCanvasAnimation final : public SceneAnimation {
public:
    enum class AnimationDirection { FROM_BOTTOM, FROM_TOP, FROM_RIGHT };

    SceneCanvasAnimation(Controller& target, engine::Object& panel,
                         AnimationDirection direction = AnimationDirection::FROM_RIGHT);

    void HideBeforeShowing() override;
    void Show(bool hasAnimation) override;
    void Hide(bool hasAnimation) override;

private:
    void slide(engine::Vec2 from, engine::Vec2 to, bool hasAnimation, std::function<void()> report);

    engine::ui::RectTransform& _panel;
    engine::Vec2 _inside{};
    engine::Vec2 _outside{};
    float _animationTime = 0.0f;
};

} // namespace foundation
