#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"
#include "foundation/screens/SceneData.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace foundation {

class SceneTransition;

/// The workings behind `SceneManager`, for the screen framework alone: the screens that are loaded, the commands
/// waiting for a scene, and the stack of open screens. Any call into a screen may open or close others.
class ScreenStack {
public:
    static ScreenStack& Get() { return engine::Shared<ScreenStack>(); }
    ScreenStack();

    // Requests

    void ReplaceMainScene(std::string name, bool clearAll, DataPtr data);
    void Open(const std::string& name, SceneData command);
    void LoadOverlay(const std::string& name, SceneType type, int depth);
    Controller* ShowOverlay(SceneType type, bool active);
    void Close(bool hasAnimation, std::string_view name);
    void BackToScene(bool hasAnimation);
    void HideAll();

    // Reports from supporters, animations and the fade

    void OnLoaded(Controller& screen);
    void OnUnloaded(Controller& screen);
    void OnShown(Controller& screen);
    void OnHidden(Controller& screen);
    /// `closing` has begun to uncover the top screen.
    void ActiveTopScene(Controller& closing);
    void OnFadedOut(const std::string& name, bool clearAll);
    void OnFadedIn();

    /// Bottom to top.
    const std::vector<Controller*>& Screens() const { return _stack; }
    Controller* Top() const { return _stack.empty() ? nullptr : _stack.back(); }
    bool Contains(const Controller& screen) const;
    const std::string& MainSceneName() const { return _mainSceneName; }
    /// The screen last opened or uncovered.
    const std::string& FrontName() const { return _frontName; }
    bool IsShielded() const;
    bool TopTakesInput() const;
    /// The sorting order of the top screen's lowest canvas, when it is a popup or a view that leaves the screens below
    /// it in sight, or else of such a screen that is closing.
    std::optional<int> DepthOfADialogOnTop() const;

private:
    struct Overlay {
        engine::Ref<Controller> screen;
        bool requested = false;
        bool active = false;
    };

    void store(const std::string& name, SceneData command);
    void discardCommands(const std::string& nextMainScene, bool clearAll);
    void activateOrLoad(const std::string& name);
    void activate(Controller& screen);
    void applyType(Controller& screen, const SceneData& command);
    void becomeMainScene(Controller& screen, SceneType type);
    void tellAll(void (Controller::*hook)(Controller&), Controller& subject);
    void dismissTop();
    static void putAway(Controller& screen);
    Overlay& overlay(SceneType type) { return type == SceneType::LOADING ? _loading : _tab; }

    engine::Ref<SceneTransition> _transition;
    std::vector<Controller*> _loaded;
    std::vector<Controller*> _stack;
    std::map<std::string, SceneData> _commands;
    /// Scenes on their way whose commands have been discarded.
    std::multiset<std::string> _unwanted;
    /// A change of main scene that was asked for in the middle of another's load.
    engine::Callback<> _postponed;
    engine::Ref<Controller> _mainScene;
    /// The dialog last closed, until it is hidden.
    engine::Ref<Controller> _leaving;
    std::string _mainSceneName;
    std::string _frontName;
    Overlay _loading;
    Overlay _tab;
};

} // namespace foundation
