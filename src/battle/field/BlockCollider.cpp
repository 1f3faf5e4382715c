/*
 * Switches a group of colliders together through pointers it does not own, so the colliders must
 * outlive its use.
 */
#include "battle/field/BlockCollider.h"

#include "engine/physics/Collider.h"

namespace battle {

BlockCollider::BlockCollider(std::vector<engine::Collider*> colliders) : _colliders(std::move(colliders)) {}

void BlockCollider::EnableCollider(bool enable)
{
    for (engine::Collider* collider : _colliders) {
        collider->SetEnabled(enable);
    }
}

} // namespace battle
