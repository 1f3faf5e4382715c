#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;

inline float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, from 0 to 1; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);

/// Conversions that saturate, and give 0 for a NaN. Rounding takes ties to the even neighbour.
int TruncateToInt(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Wraps `value` into [0, length).
float Repeat(float value, float length);

/// The shortest turn between two angles, in degrees within (-180, 180].
float DeltaAngle(float from, float to);

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

inline float LengthSquared(Vec2 v)
{
    return v.x * v.x + v.y * v.y;
}

inline float Length(Vec2 v)
{
    return std::sqrt(LengthSquared(v));
}

inline float Distance(Vec2 a, Vec2 b)
{
    return Length(b - a);
}

inline float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}

inline float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// `v` turned a quarter anticlockwise.
inline Vec2 Perpendicular(Vec2 v)
{
    return {-v.y, v.x};
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec2 Reflect(Vec2 v, Vec2 normal);

/// Angles are in degrees, anticlockwise from +x.
Vec2 Direction(float degrees);
Vec2 Rotated(Vec2 v, float degrees);
float AngleOf(Vec2 v);
float SignedAngle(Vec2 from, Vec2 to);

/// An upright rectangle.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    bool operator==(const Rect&) const = default;
};

/// A 2D transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
    Vec2 origin{};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees = 0.0f, Vec2 scale = {1.0f, 1.0f})
    {
        const Vec2 axis = degrees == 0.0f ? Vec2{1.0f, 0.0f} : Direction(degrees);
        return {{axis.x * scale.x, axis.y * scale.x}, {-axis.y * scale.y, axis.x * scale.y}, position};
    }

    Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return origin + Vector(p); }
    /// The upright box around the transformed rectangle.
    Rect Bounds(const Rect& rect) const
    {
        return Rect::Around(Point(rect.Centre()), glm::abs(x) * rect.Width() + glm::abs(y) * rect.Height());
    }
    /// A transform that has collapsed to a line or a point inverts to a plain move.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

} // namespace engine
