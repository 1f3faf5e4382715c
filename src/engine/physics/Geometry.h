#pragma once

#include "engine/physics/Collider.h"

#include <array>
#include <box2d/box2d.h>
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
    struct Separation {
        float gap = 0.0f;
        /// From the other outline towards this one; zero when they lie deep in each other.
        Vec2 normal{};
    };
    struct Impact {
        float distance = 0.0f;
        Vec2 normal{};
    };

    Outline(const Shape& shape, const Affine& transform);
    Outline(Vec2 centre, float radius);

    Rect Bounds() const;
    Separation SeparationFrom(const Outline& other) const;
    /// How far a circle travels along a unit direction before it touches this outline.
    std::optional<Impact> Sweep(Vec2 origin, float radius, Vec2 direction, float maxDistance) const;

    /// Shapes too small or too flat for the solver, as at the start of a scale tween, count as circles.
    bool IsCircle() const;
    void CopyTo(b2CircleShape& circle) const;
    void CopyTo(b2PolygonShape& polygon) const;

private:
    std::array<b2Vec2, b2_maxPolygonVertices> _points;
    int _count = 0;
    float _radius = 0.0f;
};

} // namespace engine
