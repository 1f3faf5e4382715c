#pragma once

#include "engine/physics/Collider.h"

#include <array>
#include <box2d/b2_common.h>
#include <box2d/b2_math.h>
#include <optional>

namespace engine {

inline b2Vec2 ToBox2d(Vec2 v)
{
    return {v.x, v.y};
}

inline Vec2 FromBox2d(b2Vec2 v)
{
    return {v.x, v.y};
}

/// A shape with a transform applied, for measuring. A circle stays a circle, as large as its larger scale makes it.
class Outline {
public:
    /// Two outlines closer than this touch.
    static constexpr float ContactGap = b2_linearSlop;

    struct Separation {
        /// Less than zero when they overlap.
        float gap = 0.0f;
        /// From the other outline towards this one: for two that overlap, the shortest way out. Zero only for two
        /// circles with the same centre.
        Vec2 normal{};
    };
    struct Impact {
        float distance = 0.0f;
        Vec2 normal{};
    };

    /// Nothing yet: a placeholder until one is worked out.
    Outline() = default;
    Outline(const Shape& shape, const Affine& transform);
    Outline(Vec2 centre, float radius);

    Rect Bounds() const;
    Outline Moved(Vec2 offset) const;
    /// Drawn in all round by that much, or let out by a negative depth: exactly for a circle, and as if rounded off
    /// for a polygon.
    Outline Shrunk(float depth) const;
    Separation SeparationFrom(const Outline& other) const;
    /// How far this outline travels along a unit direction before it runs into the other, with the other's normal
    /// there. One that it touches already counts only if it is moving further into it.
    std::optional<Impact> Approach(const Outline& other, Vec2 direction, float maxDistance) const;
    /// How far a circle travels along a unit direction before it touches this outline. One that it starts in is hit
    /// at distance 0, facing the circle.
    std::optional<Impact> Sweep(Vec2 origin, float radius, Vec2 direction, float maxDistance) const;

private:
    /// The way out of the least depth for two outlines whose cores overlap, found over the sides of both.
    Separation escapeFrom(const Outline& other) const;

    // The count and radius first, beside a circle's one point.
    int _count = 0;
    float _radius = 0.0f;
    std::array<b2Vec2, b2_maxPolygonVertices> _points;
};

} // namespace engine
