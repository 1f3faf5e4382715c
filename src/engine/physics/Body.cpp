/*
 * Records a body's position and velocity around each physics step, so that drawing can blend
 * between steps and a rebound can be undone.
 */
#include "engine/physics/Body.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine {

Body::Body(Collider& collider) : _collider(collider)
{
    _collider._dynamic = true;
}

void Body::OnEnable()
{
    // Equal ends leave nothing to blend until the first step of this spell.
    _stepStart = _stepEnd;
    Shared<PhysicsWorld>().Add(*this);
}

void Body::OnDisable()
{
    Shared<PhysicsWorld>().Remove(*this);
    GetObject().SetDrawOffset({});
}

void Body::LateUpdate()
{
    const bool placedByHand = GetObject().Position() != _stepEnd;
    // From x = 0 to 10 at fraction 0.25 the offset is -7.5, so it is drawn at 2.5.
    GetObject().SetDrawOffset(placedByHand ? Vec2{} : (_stepStart - _stepEnd) * (1.0f - Time::FixedFraction()));
}

void Body::PassThrough()
{
    _velocity = _velocityBeforeSolve;
    // One placed by hand since stays where it was put.
    if (_firstImpact && GetObject().Position() == _stepEnd) {
        GetObject().SetPosition(*_firstImpact);
        _stepEnd = *_firstImpact;
    }
}

void Body::beforeStep()
{
    _firstImpact.reset();
    _velocityBeforeSolve = _velocity;
    _stepStart = GetObject().Position();
}

void Body::afterStep()
{
    _stepEnd = GetObject().Position();
}

} // namespace engine
