#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Collider;

/// Makes its object a bullet: it flies without gravity, drag or friction and rebounds from solid colliders with no
/// loss of speed, however thin they are. It may be placed by hand at any time, and its rotation is left alone.
class Body final : public Component {
public:
    explicit Body(Collider& collider);

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    /// The velocity with which it went into the last step, before any rebound.
    Vec2 VelocityBeforeSolve() const { return _velocityBeforeSolve; }
    /// Takes back the rebounds of the last step, for a body that passes through what it struck: it goes on from its
    /// first point of impact, at the velocity it went into the step with. Meant for a collision handler.
    void PassThrough();

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void beforeStep();
    void afterStep();

    Collider& _collider;
    Vec2 _velocity{};
    Vec2 _velocityBeforeSolve{};
    Vec2 _stepStart{};
    Vec2 _stepEnd{};
    /// Where the last step's sweep first struck something.
    std::optional<Vec2> _firstImpact;
    /// The solid colliders it is in contact with. Each lists it among its touching bodies.
    std::vector<Ref<Collider>> _touching;
    /// Its place in the order of the physics world's bodies.
    std::uint64_t _listing = 0;
};

} // namespace engine
