#pragma once

#include "foundation/screens/Data.h"

namespace foundation {

/// How a screen is shown: as the main scene, on the stack above it, or as a fixed overlay outside the stack.
enum class SceneType { DEFAULT, SCENE, SCENE_CLEAR_ALL, POPUP, VIEW, VIEW_FULL_SCREEN, LOADING, TAB };

/// The command that opens a screen.
struct SceneData {
    foundation::SceneType SceneType = foundation::SceneType::DEFAULT;
    DataPtr Data;
    bool HasAnimation = false;
    /// The sorting order of the screen's lowest canvas.
    int MinDepth = 0;

    bool IsMainScene() const { return SceneType <= SceneType::SCENE_CLEAR_ALL; }
    bool InStack() const { return SceneType < SceneType::LOADING; }
};

} // namespace foundation
