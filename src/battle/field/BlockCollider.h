#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Collider;
}

namespace battle {

/// The switch for a battle object's colliders, which are off while it is hidden or busy with an animation.
class BlockCollider final : public engine::Component {
public:
    explicit BlockCollider(std::vector<engine::Collider*> colliders);

    void EnableCollider(bool enable);

private:
    std::vector<engine::Collider*> _colliders;
};

} // namespace battle
