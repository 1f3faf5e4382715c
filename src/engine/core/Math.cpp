/*
 * Implements scalar conversions, angle arithmetic in degrees and 2D vector and transform
 * operations. The integer conversions share the saturation in `TruncateToInt`.
 */
#include "engine/core/Math.h"

#include <limits>

namespace engine {

namespace {
constexpr float ShortestDirection = 1e-5f;
constexpr float SmallestDeterminant = 1e-12f;
} // namespace

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

int TruncateToInt(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    using Limits = std::numeric_limits<int>;
    // Clamps as double because float cannot hold 2147483647 and would round it up to 2147483648,
    // which overflows the cast.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value)
{
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(float value)
{
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value)
{
    return TruncateToInt(std::ceil(value));
}

float Repeat(float value, float length)
{
    // -30 in a length of 360 gives -30 + 360 = 330. The length must be above zero.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360.0f);
    // From 10 to 350 the turn is 340, which becomes -20.
    return turn > 180.0f ? turn - 360.0f : turn;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep)
{
    const float distance = Distance(from, to);
    return distance == 0.0f || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Vec2 Normalized(Vec2 v)
{
    const float length = Length(v);
    return length > ShortestDirection ? v / length : Vec2{};
}

Vec2 Reflect(Vec2 v, Vec2 normal)
{
    // The normal must have unit length.
    return v - normal * (2.0f * Dot(v, normal));
}

Vec2 Direction(float degrees)
{
    return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
}

Vec2 Rotated(Vec2 v, float degrees)
{
    const Vec2 axis = Direction(degrees);
    return axis * v.x + Perpendicular(axis) * v.y;
}

float AngleOf(Vec2 v)
{
    return std::atan2(v.y, v.x) * RadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to)
{
    // Dot and cross are the cosine and sine of the turn, both scaled by the two lengths, so
    // neither vector needs normalizing.
    return AngleOf({Dot(from, to), Cross(from, to)});
}

Affine Affine::Inverse() const
{
    const float determinant = Cross(x, y);
    Affine inverse;
    if (std::abs(determinant) > SmallestDeterminant) {
        inverse.x = Vec2{y.y, -x.y} / determinant;
        inverse.y = Vec2{-y.x, x.x} / determinant;
    }
    // Needs the inverted axes first. With a scale of 2 and origin (6, 0), the inverse halves and
    // its origin is (-3, 0).
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

} // namespace engine
