#pragma once

#include "engine/scene/Camera.h"

namespace engine {

class DrawList;

/// Fills the list with the scene as it is now: the field, then the canvases. `pixelSize` is as for `DrawList::Clear`.
/// The field shows across `shown`, around the canvas's middle; the canvases only on the canvas.
void BuildDrawList(DrawList& list, float pixelSize = 1.0f, Vec2 shown = CanvasSize);

} // namespace engine
