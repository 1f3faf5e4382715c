/*
 * Pure functions on vectors: a signed angle, and the points, tangents and control points of
 * quadratic curves.
 */
#include "foundation/utils/MathHelper.h"

namespace foundation {

using engine::Vec2;

float MathHelper::AngleTo(Vec2 vec1, Vec2 vec2)
{
    constexpr float Negligible = 1e-30f;
    if (engine::LengthSquared(vec1) * engine::LengthSquared(vec2) < Negligible) {
        return 0.0f;
    }
    const float cross = engine::Cross(vec1, vec2);
    // The arctangent gives 0 to 180, and the sign of the cross product then tells the side.
    const float angle = std::atan2(std::abs(cross), engine::Dot(vec1, vec2)) * engine::RadToDeg;
    return cross < 0.0f ? -angle : angle;
}

Vec2 MathHelper::GetPositionWithBezier(Vec2 p0, Vec2 p1, Vec2 p2, float t)
{
    const float rest = 1.0f - t;
    return rest * rest * p0 + 2.0f * rest * t * p1 + t * t * p2;
}

Vec2 MathHelper::DerivativeBezier(Vec2 p0, Vec2 p1, Vec2 p2, float t)
{
    return 2.0f * ((p1 - p0) + engine::Clamp01(t) * (p0 - 2.0f * p1 + p2));
}

Vec2 MathHelper::GetBezierControlPoint(Vec2 start, Vec2 end, float angle, float percent, bool up)
{
    const Vec2 turnedChord = engine::Rotated(end - start, up ? angle : -angle);
    // With a chord of 10 along x, 45 degrees and a share of 0.5, the point is (5, 5). The angle
    // must stay below 90.
    return start + turnedChord * (percent / std::cos(angle * engine::DegToRad));
}

} // namespace foundation
