#pragma once

#include "engine/core/Math.h"

#include <string>

namespace drive {

/// Scripts count canvas pixels from the top left.
engine::Vec2 ToCanvas(engine::Vec2 scriptPoint);
engine::Vec2 ToScript(engine::Vec2 canvasPoint);

/// What is on the screen, as one line of JSON.
std::string Dump();

} // namespace drive
