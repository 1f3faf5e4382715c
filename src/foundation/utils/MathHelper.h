#pragma once

#include "engine/core/Math.h"

namespace foundation {

/// Angles, in degrees, and quadratic Bezier curves from `p0` past `p1` to `p2`.
class MathHelper {
public:
    /// From -180 to 180, positive anticlockwise; 0 when either vector has no direction.
    static float AngleTo(engine::Vec2 vec1, engine::Vec2 vec2);
    /// `t` may lie outside 0 to 1.
    static engine::Vec2 GetPositionWithBezier(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, float t);
    /// The tangent, with `t` held to 0 to 1.
    static engine::Vec2 DerivativeBezier(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, float t);
    /// The control point of an arc that leaves `start` at `angle` to the chord (to its left when `up`), abreast of the
    /// share `percent` of the chord.
    static engine::Vec2 GetBezierControlPoint(engine::Vec2 start, engine::Vec2 end, float angle, float percent,
                                              bool up);
    /// Ties go to the even neighbour.
    static int RoundToInt(float value) { return engine::RoundToInt(value); }
};

} // namespace foundation
