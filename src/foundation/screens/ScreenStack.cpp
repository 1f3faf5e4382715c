/*
 * Takes screens off the stack and handles the reports that a show, hide or fade has ended. Close
 * removes the screen first and then starts its hide, whose end arrives in OnHidden; BackToScene
 * and HideAll drop screens at once through dismissTop. Hooks may change the stack during these
 * calls, so it is updated before they run and looked up again afterwards.
 */
#include "foundation/screens/ScreenStack.h"

#include "engine/scene/Camera.h"
#include "foundation/screens/ControllerSupporter.h"
#include "foundation/screens/SceneManagerSupporter.h"
#include "foundation/screens/SceneTransition.h"

#include <algorithm>

// Showing, hiding and closing. Opening is in ScreenStackOpening.cpp.

namespace foundation {

using engine::Object;

namespace {

bool isFullScreen(const Controller& screen)
{
    return screen.SceneData().SceneType == SceneType::VIEW_FULL_SCREEN;
}

/// A popup or a view that leaves the screens below it in sight.
bool isDialog(const Controller& screen)
{
    const SceneType type = screen.SceneData().SceneType;
    return type == SceneType::POPUP || type == SceneType::VIEW;
}

} // namespace

ScreenStack::ScreenStack() : _transition(Object::Create("SceneTransition").Add<SceneTransition>())
{
    Object::Create("SceneManagerSupporter").Add<SceneManagerSupporter>();
}

void ScreenStack::Close(bool hasAnimation, std::string_view name)
{
    // The search runs from the top down, so an empty name matches the top screen at once.
    const auto found = std::find_if(_stack.rbegin(), _stack.rend(), [&](const Controller* screen) {
        return name.empty() || screen->SceneName() == name;
    });
    if (found == _stack.rend()) {
        return;
    }
    if (_stack.size() == 2) {
        engine::Camera::Main().SetBlurred(false);
    }
    Controller& screen = **found;
    const bool coveredAnother = isFullScreen(screen);
    // A reverse iterator's base lies one element further up, hence the step. In [A, B, C] with B
    // found, found.base() points to C and std::next(found).base() to B.
    _stack.erase(std::next(found).base());
    // Held as a Ref and checked again after Hide, because a hook may meanwhile destroy or close
    // the uncovered screen.
    const engine::Ref<Controller> uncovered = coveredAnother ? Top() : nullptr;

    _transition->ShieldOn();
    // Set before Hide, so that OnHidden can clear it even if the hide ends within that call.
    _leaving = isDialog(screen) ? &screen : nullptr;
    screen.Supporter().Hide(hasAnimation);
    if (uncovered && Contains(*uncovered)) {
        uncovered->GetObject().SetActive(true);
    }
    if (Top()) {
        _frontName = Top()->SceneName();
    }
}

void ScreenStack::BackToScene(bool hasAnimation)
{
    if (_stack.size() <= 1) {
        return;
    }
    // Only the top screen leaves with an animation. From [A, B, C, D], D is set aside, C and B are
    // dismissed, A is made active, and D goes back on to give [A, D] for Close.
    Controller* top = Top();
    _stack.pop_back();
    while (_stack.size() > 1) {
        dismissTop();
    }
    // One of those in between may have been a full-screen view.
    if (Top()) {
        Top()->GetObject().SetActive(true);
    }
    _stack.push_back(top);
    Close(hasAnimation, {});
}

void ScreenStack::HideAll()
{
    while (Top()) {
        dismissTop();
    }
    _leaving = nullptr;
    // What the shield was waiting for may have been cut short.
    _transition->ShieldOff();
}

void ScreenStack::OnUnloaded(Controller& screen)
{
    std::erase(_loaded, &screen);
    std::erase(_stack, &screen);
}

void ScreenStack::OnShown(Controller& screen)
{
    // A main scene is announced when the fade has ended.
    if (screen.SceneData().IsMainScene()) {
        return;
    }
    // An overlay's appearance must not lift a shield that was raised for a stacked screen.
    if (screen.SceneData().InStack()) {
        _transition->ShieldOff();
    }
    screen.Supporter().OnShown();

    // Looked up after the hook, which may have changed the stack. The distance to rend() is 0 for
    // a screen no longer there and 1 for the bottom one, so above 1 there is a screen below, at
    // place[1]. The last test covers a screen stacked directly on itself.
    const auto place = std::find(_stack.rbegin(), _stack.rend(), &screen);
    if (isFullScreen(screen) && _stack.rend() - place > 1 && place[1] != &screen) {
        putAway(*place[1]);
    }
}

void ScreenStack::OnHidden(Controller& screen)
{
    // Another dialog may have begun to close since, and its entry must stay.
    if (_leaving.Get() == &screen) {
        _leaving = nullptr;
    }
    _transition->ShieldOff();
    screen.Supporter().Focus(false);
    putAway(screen);
}

void ScreenStack::ActiveTopScene(Controller& closing)
{
    if (Controller* top = Top()) {
        top->Supporter().Focus(true);
        // Only a full-screen view had its lower screen put away and told it was hidden, so only
        // then is that screen announced as shown again.
        if (isFullScreen(closing)) {
            top->Supporter().OnShown();
        }
    }
}

void ScreenStack::OnFadedIn()
{
    if (_mainScene) {
        _mainScene->Supporter().OnShown();
    }
}

bool ScreenStack::Contains(const Controller& screen) const
{
    return std::ranges::find(_stack, &screen) != _stack.end();
}

bool ScreenStack::IsShielded() const
{
    // The loading overlay counts from the moment it is asked for, even before its scene has
    // loaded.
    return _transition->Active() || _loading.active;
}

bool ScreenStack::TopTakesInput() const
{
    return Top() && Top()->IsActive() && Top()->Supporter().HasBeenShown() && _commands.empty() && !IsShielded();
}

std::optional<int> ScreenStack::DepthOfADialogOnTop() const
{
    if (_stack.size() >= 2 && isDialog(*Top())) {
        return Top()->SceneData().MinDepth;
    }
    // What a dialog uncovers mostly stands still until it has left: a run stays frozen while its draft shrinks away.
    if (const Controller* leaving = _leaving.Get(); leaving && !Contains(*leaving)) {
        return leaving->SceneData().MinDepth;
    }
    return std::nullopt;
}

void ScreenStack::dismissTop()
{
    Controller& screen = *Top();
    // Popped before any hook runs, so that the loops calling this move on and hooks no longer find
    // the screen on top.
    _stack.pop_back();
    screen.Supporter().Interrupt();
    screen.Supporter().Focus(false);
    putAway(screen);
}

void ScreenStack::putAway(Controller& screen)
{
    screen.GetObject().SetActive(false);
    screen.Supporter().OnHidden();
}

} // namespace foundation
