#include "engine/physics/Body.h"

#include "engine/physics/Geometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine {

Body::Body(Collider& collider) : _collider(collider)
{
    _collider._dynamic = true;
}

void Body::OnEnable()
{
    _stepStart = _stepEnd;
    Shared<PhysicsWorld>().Add(*this);
}

void Body::OnDisable()
{
    Shared<PhysicsWorld>().Remove(*this);
    GetObject().SetDrawOffset({});
    if (_collider._body) {
        _collider._body->SetLinearVelocity(b2Vec2_zero);
    }
}

void Body::LateUpdate()
{
    const bool placedByHand = GetObject().Position() != _stepEnd;
    GetObject().SetDrawOffset(placedByHand ? Vec2{} : (_stepStart - _stepEnd) * (1.0f - Time::FixedFraction()));
}

void Body::beforeStep()
{
    _velocityBeforeSolve = _velocity;
    _stepStart = GetObject().Position();
    if (_collider.IsActive()) {
        _collider._body->SetLinearVelocity(ToBox2d(_velocity));
    }
}

void Body::afterStep()
{
    if (_collider.IsActive()) {
        _velocity = FromBox2d(_collider._body->GetLinearVelocity());
        GetObject().SetPosition(FromBox2d(_collider._body->GetPosition()));
        _collider._synced.origin = GetObject().Position();
    } else {
        GetObject().Translate(_velocity * Time::FixedDelta);
    }
    _stepEnd = GetObject().Position();
}

} // namespace engine
