#pragma once

#include "engine/core/Color.h"
#include "foundation/screens/Data.h"

#include <string>
#include <string_view>
#include <vector>

namespace foundation {

/// Opens, stacks and closes screens by name. A screen whose scene is not loaded yet appears on the next frame, and the
/// interface takes no input until it has been shown. Opening a name that is unknown, or that is still being opened,
/// throws `InvalidOperation`.
class SceneManager {
public:
    /// Sets the time scale to 1, fades out and replaces the main scene. `clearAll` unloads every other scene; without
    /// it they are only hidden, and naming the current main scene just closes what is above it.
    static void Scene(std::string_view sceneName, bool clearAll, DataPtr data = nullptr);
    /// Opens a screen on top. A full-screen view hides the screen below; another may blur a lone main scene.
    static void View(std::string_view sceneName, bool fullScreen, bool hasAnimation, DataPtr data = nullptr,
                     bool isBlurEffect = true);
    /// Opens a screen above all views, over a dimming shield.
    static void Popup(std::string_view sceneName, bool hasAnimation, DataPtr data = nullptr);
    /// Closes the top screen, or the topmost of that name if there is one.
    static void Close(bool hasAnimation = true, std::string_view sceneName = {});
    /// Closes every screen above the bottom one.
    static void BackToScene(bool hasAnimation);
    /// Loads the current main scene anew.
    static void Reset(DataPtr data = nullptr);
    static void HideAll();

    /// Null when no screen is open.
    static Controller* Top();
    static const std::string& CurrentSceneName();
    /// The screen in front is the classic run, the tutorial or the story.
    static bool IsActionPhase();
    /// Input is being blocked, by a transition or the loading overlay.
    static bool ActiveShield();
    /// The open screens, bottom to top.
    static std::vector<std::string> StackNames();
    /// The top screen has been shown and nothing is opening, closing or in its way.
    static bool TopTakesInput();

    /// Loads a fixed overlay, which is kept from then on. Only the first name counts.
    static void SetLoadingSceneName(std::string_view sceneName);
    static void SetTabSceneName(std::string_view sceneName);
    /// Shows or hides an overlay, now or once it has loaded, and returns it if it has.
    static Controller* Loading(bool active);
    static Controller* Tab(bool active);

    static engine::Color ShieldColor();
    static void SetShieldColor(engine::Color color);
    static float SceneAnimationTime();
    static void SetSceneAnimationTime(float seconds);
    static float SceneFadeTime();
    static void SetSceneFadeTime(float seconds);
    /// Goes before every name that is opened, but for the ignored ones.
    static const std::string& ScenePrefix();
    static void SetScenePrefix(std::string prefix);
    static void SetIgnorePrefixScenes(std::vector<std::string> names);
};

} // namespace foundation
