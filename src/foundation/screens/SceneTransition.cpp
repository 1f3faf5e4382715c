/*
 * Drives one image above all screens through a small state machine, in which every state but
 * SHIELD_OFF keeps the image active. A change of main scene runs from fade-out through loading to
 * fade-in, and reports to ScreenStack at the end of each fade.
 */
#include "foundation/screens/SceneTransition.h"

#include "engine/animation/Tweens.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/screens/ScreenStack.h"
#include "foundation/screens/Shield.h"

namespace foundation {

namespace {
constexpr int AboveAllScreens = 1000;
}

SceneTransition::SceneTransition() : _image(AddShield(GetObject(), engine::Transparent))
{
    GetObject().KeepAcrossLoads();
    GetObject().Add<engine::Canvas>().SetSortOrder(AboveAllScreens);
    enter(State::SHIELD_OFF);
}

void SceneTransition::ShieldOn()
{
    if (_state == State::SHIELD_OFF) {
        enter(State::SHIELD_ON);
    }
}

void SceneTransition::ShieldOff()
{
    if (_state == State::SHIELD_ON) {
        enter(State::SHIELD_OFF);
    }
}

void SceneTransition::LoadScene(std::string sceneName, bool clearAll)
{
    enter(State::SHIELD_FADE_OUT);
    fadeTo(1.0f).OnComplete([=, this] {
        // The state must change first: a scene that is already loaded is activated inside
        // OnFadedOut, which calls FadeInScene, and a later change would overwrite the fade-in
        // state.
        enter(State::SCENE_LOADING);
        ScreenStack::Get().OnFadedOut(sceneName, clearAll);
    });
}

void SceneTransition::FadeInScene()
{
    enter(State::SHIELD_FADE_IN);
    // The first scene arrives with no fade-out before it, so black is set outright.
    _image.SetAlpha(1.0f);
    fadeTo(0.0f).OnComplete([this] {
        enter(State::SHIELD_OFF);
        ScreenStack::Get().OnFadedIn();
    });
}

void SceneTransition::enter(State state)
{
    _state = state;
    _image.GetObject().SetActive(Active());
}

engine::Tween SceneTransition::fadeTo(float alpha)
{
    // Keeps two fades from pulling at the same alpha.
    engine::tween::Kill(_image);
    return engine::tween::Fade(_image, alpha, SceneManager::SceneFadeTime())
        .SetEase(engine::Ease::InOutSine)
        .OnRealTime();
}

} // namespace foundation
