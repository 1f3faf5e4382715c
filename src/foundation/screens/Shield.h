#pragma once

#include "engine/core/Color.h"

namespace engine {
class Object;
}

namespace engine::ui {
class Image;
}

namespace foundation {

/// Covers a canvas, behind all that it holds, with a colour that catches the pointer.
engine::ui::Image& AddShield(engine::Object& canvas, engine::Color color);

} // namespace foundation
