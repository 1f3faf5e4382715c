/*
 * Opens screens by storing a command under the scene's name and then activating the scene, at once
 * if it is loaded or from OnLoaded when it arrives. A main scene takes a detour through the
 * fade-out and continues in OnFadedOut. Activation takes the command out of the map, so each name
 * can have one opening under way at a time.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "foundation/screens/ControllerSupporter.h"
#include "foundation/screens/SceneTransition.h"
#include "foundation/screens/ScreenStack.h"

#include <algorithm>

namespace foundation {

using engine::InvalidOperation;
using engine::Scene;

namespace {

void requireKnown(const std::string& name)
{
    if (!Scene::IsRegistered(name)) {
        throw InvalidOperation(fmt::format("There is no screen named '{}'", name));
    }
}

} // namespace

void ScreenStack::ReplaceMainScene(std::string name, bool clearAll, DataPtr data)
{
    requireKnown(name);
    engine::Time::SetScale(1.0f);
    if (_transition->IsLoading()) {
        // The name and data are captured by value, as the call runs later, from activate. A newer
        // request replaces an older one that is still waiting.
        _postponed = [=, this] { ReplaceMainScene(name, clearAll, data); };
        return;
    }
    if (!clearAll && _mainScene && name == _mainSceneName) {
        BackToScene(true);
        return;
    }
    // During a fade-out a newer request may still win: asking for B after A drops A's command
    // here, and LoadScene restarts the fade for B.
    discardCommands(name, clearAll);
    store(name, {clearAll ? SceneType::SCENE_CLEAR_ALL : SceneType::SCENE, std::move(data)});
    _transition->LoadScene(name, clearAll);
}

void ScreenStack::Open(const std::string& name, SceneData command)
{
    requireKnown(name);
    // Stored before the shield goes up, so a refused duplicate throws without leaving input
    // blocked.
    store(name, std::move(command));
    _transition->ShieldOn();
    activateOrLoad(name);
}

void ScreenStack::LoadOverlay(const std::string& name, SceneType type, int depth)
{
    requireKnown(name);
    // The flag is set in the same step as it is tested, so a second call neither stores a command
    // nor loads again.
    if (!std::exchange(overlay(type).requested, true)) {
        store(name, {.SceneType = type, .MinDepth = depth});
        Scene::Load(name, Scene::LoadMode::Additive);
    }
}

Controller* ScreenStack::ShowOverlay(SceneType type, bool active)
{
    Overlay& shown = overlay(type);
    // Remembered even without a screen; applyType uses it once the overlay has loaded.
    shown.active = active;
    if (shown.screen) {
        shown.screen->GetObject().SetActive(active);
    }
    return shown.screen.Get();
}

void ScreenStack::OnFadedOut(const std::string& name, bool clearAll)
{
    if (clearAll) {
        // The old screens hear that they are hidden while they are still listed as loaded. The
        // list is then emptied, so that a reset to the same name is not refused as a duplicate in
        // OnLoaded.
        HideAll();
        _loaded.clear();
    }
    engine::Camera::Main().SetBlurred(false);
    if (clearAll) {
        Scene::Load(name, Scene::LoadMode::Alone);
    } else {
        activateOrLoad(name);
    }
}

void ScreenStack::OnLoaded(Controller& screen)
{
    // Each arrival uses up one entry. If a view was discarded on its way and then opened again,
    // the first arrival is destroyed and the second finds the new command.
    if (const auto unwanted = _unwanted.find(screen.SceneName()); unwanted != _unwanted.end()) {
        _unwanted.erase(unwanted);
        screen.GetObject().SetActive(false);
        screen.GetObject().Destroy();
        return;
    }
    if (std::ranges::count(_loaded, screen.SceneName(), &Controller::SceneName) > 0) {
        throw InvalidOperation(fmt::format("The screen '{}' is loaded already", screen.SceneName()));
    }
    _loaded.push_back(&screen);
    tellAll(&Controller::OnAnySceneLoaded, screen);
    activate(screen);
}

void ScreenStack::store(const std::string& name, SceneData command)
{
    // emplace leaves an existing command untouched, so the earlier opening goes on as planned.
    if (!_commands.emplace(name, std::move(command)).second) {
        throw InvalidOperation(fmt::format("The screen '{}' is already being opened", name));
    }
}

void ScreenStack::discardCommands(const std::string& nextMainScene, bool clearAll)
{
    std::erase_if(_commands, [&](const auto& entry) {
        const auto& [name, command] = entry;
        if (command.IsMainScene()) {
            // Without clearAll, a pending command for the same main scene stays, and store then
            // refuses the repeat. Overlay commands survive either way, since they are neither main
            // scenes nor in the stack.
            return clearAll || name != nextMainScene;
        }
        // Its load cannot be called back, and arriving without a command it would pass for a main scene.
        if (clearAll && command.InStack()) {
            _unwanted.insert(name);
            return true;
        }
        return false;
    });
}

void ScreenStack::activateOrLoad(const std::string& name)
{
    const auto loaded = std::ranges::find(_loaded, name, &Controller::SceneName);
    if (loaded == _loaded.end()) {
        Scene::Load(name, Scene::LoadMode::Additive);
    } else {
        activate(**loaded);
    }
}

void ScreenStack::activate(Controller& screen)
{
    // A scene that was loaded without a request, such as a tool's first one, becomes the main scene.
    const auto pending = _commands.extract(screen.SceneName());
    // The default command has type DEFAULT, which counts as both a main scene and part of the
    // stack. Extracting the command first also lets a hook open this name again without being
    // refused.
    const SceneData command = pending ? pending.mapped() : SceneData{};

    screen.GetObject().SetActive(true);
    if (command.InStack()) {
        if (Top()) {
            Top()->Supporter().Focus(false);
        }
        _stack.push_back(&screen);
        _frontName = screen.SceneName();
    }
    screen.Supporter().Activate(command);
    applyType(screen, command);
    tellAll(&Controller::OnAnySceneActivated, screen);
    if (command.IsMainScene()) {
        // Runs last because FadeInScene, reached through applyType, has by now ended the loading
        // state; otherwise the request would just be postponed again. It is cleared before the
        // call, so it runs once.
        std::exchange(_postponed, nullptr)();
    }
}

void ScreenStack::applyType(Controller& screen, const SceneData& command)
{
    if (command.IsMainScene()) {
        becomeMainScene(screen, command.SceneType);
    } else if (command.SceneType == SceneType::POPUP) {
        screen.Supporter().CreateShields();
    } else if (!command.InStack()) {
        Overlay& fixed = overlay(command.SceneType);
        fixed.screen = screen;
        // Applies what ShowOverlay last asked for, undoing the activation in activate if the
        // overlay is not wanted yet.
        screen.GetObject().SetActive(fixed.active);
        screen.GetObject().KeepAcrossLoads();
    }
}

void ScreenStack::becomeMainScene(Controller& screen, SceneType type)
{
    _transition->FadeInScene();
    _mainScene = screen;
    _mainSceneName = screen.SceneName();
    // For SCENE_CLEAR_ALL the old stack was already emptied in OnFadedOut.
    if (type != SceneType::SCENE) {
        return;
    }
    // Hooks called below must already see the new stack. With A and B open, activating C gives [A,
    // B, C]; the stack becomes [C], and then B and A are put away, top first.
    const std::vector<Controller*> replaced = std::exchange(_stack, {&screen});
    std::for_each(replaced.rbegin(), replaced.rend(), [&](Controller* other) {
        if (other != &screen) {
            other->Supporter().Interrupt();
            putAway(*other);
        }
    });
}

void ScreenStack::tellAll(void (Controller::*hook)(Controller&), Controller& subject)
{
    // Walks a copy, because a hook may load or unload screens and change the list. The guard
    // around each call lets the remaining listeners be told after one throws.
    for (Controller* listener : std::vector(_loaded)) {
        engine::Guarded([&] { (listener->*hook)(subject); });
    }
}

} // namespace foundation
