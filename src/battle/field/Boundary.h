#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace battle {

/// A trigger along one edge of the field. It tells blocks that they have come in, and ends shurikens that fly out.
class Boundary final : public engine::Component {
public:
    explicit Boundary(engine::Collider& collider);

private:
    void onEnter(engine::Collider& other);
    engine::Vec2 inwardNormal() const;

    engine::Collider& _collider;
};

} // namespace battle
