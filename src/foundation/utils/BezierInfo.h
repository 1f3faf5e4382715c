#pragma once

#include "engine/core/Math.h"

namespace foundation {

/// A quadratic Bezier path.
struct BezierInfo {
    engine::Vec2 Start{};
    engine::Vec2 End{};
    engine::Vec2 Control{};
};

} // namespace foundation
