#pragma once

#include "engine/core/Math.h"

namespace foundation {

/// The limits of the field, taken from what the camera shows.
class PlayfieldBounds {
public:
    static constexpr float PlayMargin = 0.9f;
    static constexpr float StrayMargin = 1.4f;

    /// The nearest position that is well in view.
    static engine::Vec2 Clamp(engine::Vec2 pos);
    /// Whether the position is far out of view.
    static bool IsOutside(engine::Vec2 pos);
};

} // namespace foundation
