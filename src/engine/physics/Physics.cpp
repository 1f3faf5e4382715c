#include "engine/physics/Physics.h"

#include "engine/physics/Geometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine {

std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers)
{
    direction = Normalized(direction);
    std::optional<CastHit> nearest;
    for (Collider* collider : Shared<PhysicsWorld>().Colliders()) {
        if (!collider) {
            continue;
        }
        const Object& object = collider->GetObject();
        if (!(layers & MaskOf(object.Layer()))) {
            continue;
        }
        const float reach = nearest ? nearest->distance : distance;
        const auto impact = Outline(collider->GetShape(), object.Transform()).Sweep(origin, radius, direction, reach);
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
