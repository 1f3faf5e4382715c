#pragma once

#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace classic {

/// Fades a list into the dialog's paper along the window's `kit::Top` or `kit::Bottom` edge.
engine::Object& EdgeFade(engine::Object& window, engine::Vec2 edge);

} // namespace classic
