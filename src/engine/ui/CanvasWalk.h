#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {
class Object;
}

namespace engine::ui {

/// An active object below a canvas, with what it inherits from the canvases, groups and clips above it.
struct CanvasEntry {
    Object* object = nullptr;
    int sortOrder = 0;
    Rect clip;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksPointer = true;
};

/// All of them, in the order in which they are drawn.
std::vector<CanvasEntry> WalkCanvases();

} // namespace engine::ui
