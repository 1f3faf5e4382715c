#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine::ui {
class Image;
}

namespace foundation {

/// The shield in front of every screen. Clear, it blocks input while screens open and close; black, it hides the change
/// of the main scene. It fades on real time, so no time scale can hold it up.
class SceneTransition final : public engine::Component {
public:
    SceneTransition();

    bool Active() const { return _state != State::SHIELD_OFF; }
    /// Between the fade-out and the fade-in.
    bool IsLoading() const { return _state == State::SCENE_LOADING; }

    /// Neither has any effect during a change of the main scene.
    void ShieldOn();
    void ShieldOff();
    /// Fades out, then has the scene loaded.
    void LoadScene(std::string sceneName, bool clearAll);
    void FadeInScene();

private:
    enum class State { SHIELD_OFF, SHIELD_ON, SHIELD_FADE_IN, SHIELD_FADE_OUT, SCENE_LOADING };

    void enter(State state);
    engine::Tween fadeTo(float alpha);

    engine::ui::Image& _image;
    State _state = State::SHIELD_OFF;
};

} // namespace foundation
