#include "engine/physics/Physics.h"

#include "engine/physics/Geometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

/// Far more than a box or a sweep is ever rounded by.
constexpr float BoxSlack = 0.01f;

/// False only when the boxes are apart along an axis; never for a box that is not a number.
bool mayMeet(const Rect& a, const Rect& b)
{
    return !(a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y);
}

} // namespace

std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers)
{
    direction = Normalized(direction);
    std::optional<CastHit> nearest;
    PhysicsWorld& world = Shared<PhysicsWorld>();
    for (Collider* collider : world.Colliders()) {
        if (!collider) {
            continue;
        }
        const Object& object = collider->GetObject();
        if (!(layers & MaskOf(object.Layer()))) {
            continue;
        }
        const float reach = nearest ? nearest->distance : distance;
        const PhysicsWorld::Placement& placement = world.PlacementOf(*collider);
        // The circle comes within touching distance only of what lies in the box it sweeps, so the rest need no
        // sweep of their own.
        const Vec2 end = origin + direction * reach;
        const Rect swept =
            Rect{glm::min(origin, end), glm::max(origin, end)}.Grown(radius + Outline::ContactGap + BoxSlack);
        if (!mayMeet(swept, placement.bounds)) {
            continue;
        }
        const auto impact = placement.outline.Sweep(origin, radius, direction, reach);
        if (impact && (!nearest || impact->distance < reach)) {
            nearest = CastHit{collider, origin + direction * impact->distance, impact->normal, impact->distance,
                              InverseLerp(0.0f, distance, impact->distance)};
        }
    }
    return nearest;
}

void StepPhysics()
{
    Shared<PhysicsWorld>().Step();
}

} // namespace engine
