/*
 * Turns calls by scene name into ScreenStack requests. Names to open first pass through the prefix
 * rule, while views and popups also get a sorting depth that grows with the number of open
 * screens. All state kept here is one shared Settings object, which callers change through the
 * setters; the stack itself, its checks and its exceptions belong to ScreenStack.
 */
#include "foundation/screens/SceneManager.h"

#include "engine/scene/Camera.h"
#include "foundation/C.h"
#include "foundation/screens/Controller.h"
#include "foundation/screens/ScreenStack.h"

#include <algorithm>

namespace foundation {

namespace {

// Each open screen reserves ten sorting orders. With two screens open, a view starts at 20 and a
// popup at 20 + 60 = 80, while the two overlays have fixed depths that ignore the stack.
constexpr int DepthPerScreen = 10;
constexpr int PopupDepth = 60;
constexpr int TabDepth = 50;
constexpr int LoadingDepth = 99;

struct Settings {
    engine::Color shieldColor{0.235f, 0.235f, 0.235f, 0.5f};
    float animationTime = 0.283f;
    float fadeTime = 0.5f;
    std::string prefix;
    std::vector<std::string> unprefixed;
};

Settings& settings()
{
    return engine::Shared<Settings>();
}

std::string addPrefixToSceneName(std::string_view name)
{
    // The match is on the whole name, so a listed "Shop" does not exempt "Shop2".
    const bool ignored = std::ranges::count(settings().unprefixed, name) > 0;
    return (ignored ? "" : settings().prefix) + std::string(name);
}

int depthAboveStack()
{
    // Callers read this before the new screen is pushed, so the first view over a lone main scene
    // gets 10, not 20.
    return DepthPerScreen * static_cast<int>(ScreenStack::Get().Screens().size());
}

} // namespace

void SceneManager::Scene(std::string_view sceneName, bool clearAll, DataPtr data)
{
    ScreenStack::Get().ReplaceMainScene(addPrefixToSceneName(sceneName), clearAll, std::move(data));
}

void SceneManager::View(std::string_view sceneName, bool fullScreen, bool hasAnimation, DataPtr data, bool isBlurEffect)
{
    // The new view is not on the stack yet, so a size of 1 means that just the bottom screen is
    // open. ScreenStack::Close takes the blur off again when it starts from a stack of two.
    if (isBlurEffect && !fullScreen && ScreenStack::Get().Screens().size() == 1) {
        engine::Camera::Main().SetBlurred(true);
    }
    const SceneType type = fullScreen ? SceneType::VIEW_FULL_SCREEN : SceneType::VIEW;
    ScreenStack::Get().Open(addPrefixToSceneName(sceneName), {type, std::move(data), hasAnimation, depthAboveStack()});
}

void SceneManager::Popup(std::string_view sceneName, bool hasAnimation, DataPtr data)
{
    ScreenStack::Get().Open(addPrefixToSceneName(sceneName),
                            {SceneType::POPUP, std::move(data), hasAnimation, depthAboveStack() + PopupDepth});
}

void SceneManager::Close(bool hasAnimation, std::string_view sceneName)
{
    // No prefix is added here: the name has to equal the screen's own SceneName in full.
    ScreenStack::Get().Close(hasAnimation, sceneName);
}

void SceneManager::BackToScene(bool hasAnimation)
{
    ScreenStack::Get().BackToScene(hasAnimation);
}

void SceneManager::Reset(DataPtr data)
{
    // The stored name already carries any prefix, so it goes straight to the stack; passing it
    // through Scene would add the prefix twice. Before a first main scene exists the name is empty
    // and nothing happens.
    if (!CurrentSceneName().empty()) {
        ScreenStack::Get().ReplaceMainScene(CurrentSceneName(), true, std::move(data));
    }
}

void SceneManager::HideAll()
{
    ScreenStack::Get().HideAll();
}

Controller* SceneManager::Top()
{
    return ScreenStack::Get().Top();
}

const std::string& SceneManager::CurrentSceneName()
{
    return ScreenStack::Get().MainSceneName();
}

bool SceneManager::IsActionPhase()
{
    // A popup or view opened over one of these scenes becomes the front and turns the answer to
    // false until it is closed; the overlays never become the front.
    const std::string& front = ScreenStack::Get().FrontName();
    return front == C::Scenes::Gameplay || front == C::Scenes::Tutorial || front == C::Scenes::Story;
}

bool SceneManager::ActiveShield()
{
    return ScreenStack::Get().IsShielded();
}

std::vector<std::string> SceneManager::StackNames()
{
    std::vector<std::string> names;
    for (const Controller* screen : ScreenStack::Get().Screens()) {
        names.push_back(screen->SceneName());
    }
    return names;
}

bool SceneManager::TopTakesInput()
{
    return ScreenStack::Get().TopTakesInput();
}

void SceneManager::SetLoadingSceneName(std::string_view sceneName)
{
    // Overlay names are used as given, without the prefix.
    ScreenStack::Get().LoadOverlay(std::string(sceneName), SceneType::LOADING, LoadingDepth);
}

void SceneManager::SetTabSceneName(std::string_view sceneName)
{
    ScreenStack::Get().LoadOverlay(std::string(sceneName), SceneType::TAB, TabDepth);
}

Controller* SceneManager::Loading(bool active)
{
    return ScreenStack::Get().ShowOverlay(SceneType::LOADING, active);
}

Controller* SceneManager::Tab(bool active)
{
    return ScreenStack::Get().ShowOverlay(SceneType::TAB, active);
}

engine::Color SceneManager::ShieldColor()
{
    return settings().shieldColor;
}

void SceneManager::SetShieldColor(engine::Color color)
{
    settings().shieldColor = color;
}

float SceneManager::SceneAnimationTime()
{
    return settings().animationTime;
}

void SceneManager::SetSceneAnimationTime(float seconds)
{
    settings().animationTime = seconds;
}

float SceneManager::SceneFadeTime()
{
    return settings().fadeTime;
}

void SceneManager::SetSceneFadeTime(float seconds)
{
    // Read whenever a fade starts, so a fade already running keeps its old length.
    settings().fadeTime = seconds;
}

const std::string& SceneManager::ScenePrefix()
{
    return settings().prefix;
}

void SceneManager::SetScenePrefix(std::string prefix)
{
    settings().prefix = std::move(prefix);
}

void SceneManager::SetIgnorePrefixScenes(std::vector<std::string> names)
{
    // Replaces the whole list and affects later calls only.
    settings().unprefixed = std::move(names);
}

} // namespace foundation
