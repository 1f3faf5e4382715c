#pragma once

#include "foundation/screens/animations/SceneAnimation.h"

namespace engine::ui {
class RectTransform;
}

namespace foundation {

/// Unrolls a background to its full height while the canvas fades in, and rolls it up again, on real time. The
/// background may have a fixed size or stretch with its parent, but no layout may set its size.
class PirroSceneAnimation : public SceneAnimation {
public:
    PirroSceneAnimation(Controller& target, engine::Object& background);

    void HideBeforeShowing() override;
    void Show(bool hasAnimation) override;
    void Hide(bool hasAnimation) override;

protected:
    /// From 0, rolled up and invisible, to 1.
    void setOpenness(float openness);

private:
    void roll(float openness, bool hasAnimation, std::function<void()> report);

    engine::ui::RectTransform& _bg;
    engine::CanvasGroup& _canvasGroup;
    float _openHeightDelta = 0.0f;
    float _animationTime = 0.0f;
    float _openness = 1.0f;
};

} // namespace foundation
