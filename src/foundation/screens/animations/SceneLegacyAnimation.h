#pragma once

#include "foundation/screens/animations/SceneAnimation.h"

namespace foundation {

/// Plays one clip to show a screen and one to hide it, on real time. It leaves sizes alone, so it suits any panel.
class SceneLegacyAnimation final : public SceneAnimation {
public:
    struct Clip {
        /// Only used when the screen manager has no animation time.
        float seconds = 0.0f;
        /// Poses the screen for a moment from 0 to 1.
        std::function<void(float)> pose;
    };

    /// With the game's usual clips: the panel pops up while its canvas fades in, and shrinks away.
    SceneLegacyAnimation(Controller& target, engine::Object& panel);
    SceneLegacyAnimation(Controller& target, Clip show, Clip hide);

    void HideBeforeShowing() override;
    void Show(bool hasAnimation) override;
    void Hide(bool hasAnimation) override;

private:
    static Clip popIn(engine::Object& panel);
    static Clip popOut(engine::Object& panel);
    void play(const Clip& clip, bool hasAnimation, std::function<void()> report);

    Clip _show;
    Clip _hide;
};

} // namespace foundation
