#include "engine/physics/Geometry.h"

#include <box2d/b2_distance.h>

namespace engine {

namespace {
constexpr float SweepTolerance = 1e-3f;
constexpr int MostSweepSteps = 24;
constexpr float SmallestRadius = 1e-3f;
constexpr float ThinnestPolygon = 4.0f * b2_linearSlop;
} // namespace

Outline::Outline(const Shape& shape, const Affine& transform)
{
    for (const Vec2& point : shape.points) {
        _points.at(_count++) = ToBox2d(transform.Point(point));
    }
    if (shape.IsCircle()) {
        _radius = shape.radius * std::sqrt(std::max(LengthSquared(transform.x), LengthSquared(transform.y)));
    }
}

Outline::Outline(Vec2 centre, float radius) : _count(1), _radius(radius)
{
    _points[0] = ToBox2d(centre);
}

Rect Outline::Bounds() const
{
    Rect bounds{FromBox2d(_points[0]), FromBox2d(_points[0])};
    for (int i = 1; i < _count; ++i) {
        bounds = {glm::min(bounds.min, FromBox2d(_points[i])), glm::max(bounds.max, FromBox2d(_points[i]))};
    }
    return bounds.Grown(_radius);
}

Outline::Separation Outline::SeparationFrom(const Outline& other) const
{
    Vec2 between = FromBox2d(_points[0] - other._points[0]);
    if (_count > 1 || other._count > 1) {
        b2DistanceInput input;
        input.proxyA.Set(_points.data(), _count, 0.0f);
        input.proxyB.Set(other._points.data(), other._count, 0.0f);
        input.transformA.SetIdentity();
        input.transformB.SetIdentity();
        input.useRadii = false;
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        between = FromBox2d(output.pointA - output.pointB);
    }
    const Vec2 normal = Normalized(between);
    return {Dot(between, normal) - _radius - other._radius, normal};
}

std::optional<Outline::Impact> Outline::Sweep(Vec2 origin, float radius, Vec2 direction, float maxDistance) const
{
    // The outline is convex, so moving up to the tangent at its nearest point never overshoots.
    float travelled = 0.0f;
    for (int step = 0; step < MostSweepSteps && travelled <= maxDistance; ++step) {
        const auto [gap, normal] = Outline(origin + direction * travelled, radius).SeparationFrom(*this);
        if (gap <= SweepTolerance) {
            return Impact{travelled, step == 0 || normal == Vec2{} ? -direction : normal};
        }
        const float approach = -Dot(direction, normal);
        if (approach <= 0.0f) {
            break;
        }
        travelled += (gap - SweepTolerance * 0.5f) / approach;
    }
    return std::nullopt;
}

bool Outline::IsCircle() const
{
    if (_count == 1) {
        return true;
    }
    float doubleArea = 0.0f;
    for (int i = 2; i < _count; ++i) {
        doubleArea += b2Cross(_points[i - 1] - _points[0], _points[i] - _points[0]);
    }
    return std::abs(doubleArea) * 0.5f <= ThinnestPolygon * Length(Bounds().Size());
}

void Outline::CopyTo(b2CircleShape& circle) const
{
    circle.m_p = ToBox2d(Bounds().Centre());
    circle.m_radius = std::max(_radius, SmallestRadius);
}

void Outline::CopyTo(b2PolygonShape& polygon) const
{
    polygon.Set(_points.data(), _count);
}

} // namespace engine
