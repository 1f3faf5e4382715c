/*
 * Measures gaps between convex shapes held as world-space points plus a radius. The points are the
 * core, and Box2D's distance query sees only them; the radius is subtracted afterwards.
 * SeparationFrom is the basis of both sweeps: Approach repeats it while stepping forward, and
 * Sweep hands over to Approach once it has ruled out contact at the start. Where cores overlap the
 * query gives no direction, so escapeFrom supplies one.
 */
#include "engine/physics/Geometry.h"

#include <box2d/b2_distance.h>

namespace engine {

namespace {
// Bounds the steps of one approach; running out of them counts as a miss.
constexpr int MostSweepSteps = 24;
} // namespace

Outline::Outline(const Shape& shape, const Affine& transform)
{
    for (const Vec2& point : shape.points) {
        // The checked access throws if a shape has more points than the array holds.
        _points.at(_count++) = ToBox2d(transform.Point(point));
    }
    if (shape.IsCircle()) {
        // With axes scaled by 2 and 3, a radius of 0.5 becomes 1.5.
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

Outline Outline::Moved(Vec2 offset) const
{
    Outline moved = *this;
    for (int i = 0; i < _count; ++i) {
        moved._points[i] += ToBox2d(offset);
    }
    return moved;
}

Outline Outline::Shrunk(float depth) const
{
    Outline shrunk = *this;
    // The points stay put, so a polygon's radius may drop below zero, which widens every gap
    // measured from it by `depth`.
    shrunk._radius -= depth;
    return shrunk;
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
    // Two single points with the same centre skip this and keep a zero normal.
    if (normal == Vec2{} && (_count > 1 || other._count > 1)) {
        return escapeFrom(other);
    }
    return {Dot(between, normal) - _radius - other._radius, normal};
}

Outline::Separation Outline::escapeFrom(const Outline& other) const
{
    // Gaps here are negative, so the greatest is the shallowest way out: -0.3 beats -0.8.
    Separation least{-INFINITY, {}};
    // How far `points` reach past each side of `sides`, along its outward normal.
    const auto measure = [&](const Outline& sides, const Outline& points, float towardsThis) {
        b2Vec2 centre = b2Vec2_zero;
        for (int i = 0; i < sides._count; ++i) {
            centre += sides._points[i];
        }
        centre *= 1.0f / static_cast<float>(sides._count);
        for (int i = 0; i < sides._count && sides._count > 2; ++i) {
            const Vec2 corner = FromBox2d(sides._points[i]);
            Vec2 normal = Normalized(Perpendicular(FromBox2d(sides._points[(i + 1) % sides._count]) - corner));
            // Corners may run either way round, so the centre decides which way is outward.
            if (Dot(normal, corner - FromBox2d(centre)) < 0.0f) {
                normal = -normal;
            }
            float deepest = INFINITY;
            for (int j = 0; j < points._count; ++j) {
                deepest = std::min(deepest, Dot(FromBox2d(points._points[j]) - corner, normal));
            }
            if (normal != Vec2{} && deepest > least.gap) {
                least = {deepest, normal * towardsThis};
            }
        }
    };
    // The other's sides already face this outline; its own face away, so their normals are turned
    // round.
    measure(other, *this, 1.0f);
    measure(*this, other, -1.0f);
    if (least.normal == Vec2{}) {
        return {-_radius - other._radius, {}};
    }
    return {least.gap - _radius - other._radius, least.normal};
}

std::optional<Outline::Impact> Outline::Approach(const Outline& other, Vec2 direction, float maxDistance) const
{
    // Both are convex, so moving up to the tangent at the nearest points never overshoots.
    float travelled = 0.0f;
    for (int step = 0; step < MostSweepSteps; ++step) {
        const auto [gap, normal] = Moved(direction * travelled).SeparationFrom(other);
        const float closing = -Dot(direction, normal);
        if (gap <= ContactGap) {
            // A zero normal gives a closing of 0, so concentric circles report no impact.
            return closing > 0.0f ? std::optional(Impact{travelled, normal}) : std::nullopt;
        }
        if (closing <= 0.0f) {
            return std::nullopt;
        }
        // Aiming for half the contact gap lets the next test pass instead of creeping towards its
        // limit. With a gap of 1 and a closing of 0.5, the step is just under 2.
        travelled += (gap - ContactGap * 0.5f) / closing;
        if (travelled > maxDistance) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<Outline::Impact> Outline::Sweep(Vec2 origin, float radius, Vec2 direction, float maxDistance) const
{
    const Outline circle(origin, radius);
    // Tested first because Approach would ignore a touching circle that is moving away.
    if (circle.SeparationFrom(*this).gap <= ContactGap) {
        return Impact{0.0f, -direction};
    }
    return circle.Approach(*this, direction, maxDistance);
}

} // namespace engine
