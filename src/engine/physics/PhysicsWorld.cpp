#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Body.h"
#include "engine/physics/Geometry.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

Collider& colliderOf(b2Fixture* fixture)
{
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

template <class F>
struct FixtureQuery final : b2QueryCallback {
    explicit FixtureQuery(F function) : visit(function) {}
    bool ReportFixture(b2Fixture* fixture) override
    {
        visit(colliderOf(fixture));
        return true;
    }
    F visit;
};

} // namespace

PhysicsWorld::Pair::Pair(Collider& firstCollider, Collider& secondCollider)
    : first(firstCollider), second(secondCollider), activations(firstCollider._activation, secondCollider._activation)
{
}

PhysicsWorld::PhysicsWorld()
{
    _world.SetContactListener(this);
    _world.SetContactFilter(this);
    _world.SetAllowSleeping(false);
}

void PhysicsWorld::Add(Collider& collider)
{
    // It enters the Box2D world at the next step, by when a spawned object has been placed.
    collider._activation = ++_lastActivation;
    _colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    std::erase(_colliders, &collider);
    if (collider._body) {
        _world.DestroyBody(std::exchange(collider._body, nullptr));
        collider._fixture = nullptr;
    }
}

void PhysicsWorld::Forget(Collider& collider)
{
    std::vector<std::pair<Pair, ContactEvent>> partings;
    std::erase_if(_collisions, [&](const Collision& collision) {
        const bool ends = !collision.begins && collision.pair.Has(collider);
        if (ends) {
            partings.emplace_back(collision.pair, &Collider::OnCollisionExit);
        }
        return ends;
    });
    std::erase_if(_overlaps, [&](const Pair& pair) {
        const bool ends = pair.Has(collider);
        if (ends) {
            partings.emplace_back(pair, &Collider::OnTriggerExit);
        }
        return ends;
    });
    for (const auto& [pair, event] : partings) {
        raiseParting(pair, event);
    }
}

void PhysicsWorld::Step()
{
    for (Collider* collider : _colliders) {
        sync(*collider);
    }
    for (Body* body : _bodies) {
        body->beforeStep();
    }
    _world.Step(Time::FixedDelta, VelocityIterations, PositionIterations);
    for (Body* body : _bodies) {
        body->afterStep();
    }

    std::vector<Pair> overlaps = findOverlaps();
    for (const Collision& collision : std::exchange(_collisions, {})) {
        if (collision.begins) {
            raiseTouch(collision.pair, &Collider::OnCollisionEnter);
        } else {
            raiseParting(collision.pair, &Collider::OnCollisionExit);
        }
    }
    raiseOverlaps(std::move(overlaps));
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b)
{
    const Collider& first = colliderOf(a);
    const Collider& second = colliderOf(b);
    return first._dynamic != second._dynamic && !first.IsTrigger() && !second.IsTrigger() && first.meets(second);
}

void PhysicsWorld::BeginContact(b2Contact* contact)
{
    queueCollision(*contact, true);
}

void PhysicsWorld::EndContact(b2Contact* contact)
{
    queueCollision(*contact, false);
}

void PhysicsWorld::sync(Collider& collider)
{
    const Affine& transform = collider.GetObject().Transform();
    if (!collider._body) {
        b2BodyDef definition;
        definition.type = collider._dynamic ? b2_dynamicBody : b2_staticBody;
        definition.position = ToBox2d(transform.origin);
        definition.bullet = collider._dynamic;
        definition.fixedRotation = true;
        collider._body = _world.CreateBody(&definition);
    }
    const Affine& synced = collider._synced;
    const bool reshaped =
        !collider._fixture || collider._shapeStale || transform.x != synced.x || transform.y != synced.y;
    if (reshaped) {
        reshape(collider, transform);
    }
    if (reshaped || transform.origin != synced.origin) {
        collider._body->SetTransform(ToBox2d(transform.origin), 0.0f);
    }
    collider._synced = transform;
    collider._shapeStale = false;
}

void PhysicsWorld::reshape(Collider& collider, const Affine& transform)
{
    const Outline outline(collider.GetShape(), {transform.x, transform.y, {}});
    const auto apply = [&]<class Box2dShape>(Box2dShape shape) {
        outline.CopyTo(shape);
        // Changed in place where possible, so that a growing collider keeps its contacts.
        if (collider._fixture && collider._fixture->GetType() == shape.GetType()) {
            *static_cast<Box2dShape*>(collider._fixture->GetShape()) = shape;
            return;
        }
        if (collider._fixture) {
            collider._body->DestroyFixture(collider._fixture);
        }
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        definition.density = 1.0f;
        definition.friction = 0.0f;
        definition.restitution = 1.0f;
        // Otherwise a grazing bullet slides along the wall.
        definition.restitutionThreshold = 0.0f;
        collider._fixture = collider._body->CreateFixture(&definition);
    };
    if (outline.IsCircle()) {
        apply(b2CircleShape{});
    } else {
        apply(b2PolygonShape{});
    }
}

void PhysicsWorld::queueCollision(b2Contact& contact, bool begins)
{
    Collider& a = colliderOf(contact.GetFixtureA());
    Collider& b = colliderOf(contact.GetFixtureB());
    _collisions.push_back({a._dynamic ? Pair(a, b) : Pair(b, a), begins});
}

std::vector<PhysicsWorld::Pair> PhysicsWorld::findOverlaps()
{
    std::vector<Pair> overlaps;
    overlaps.reserve(_overlaps.size());
    for (Collider* trigger : _colliders) {
        if (!trigger->IsTrigger()) {
            continue;
        }
        const Outline area(trigger->GetShape(), trigger->GetObject().Transform());
        FixtureQuery query([&](Collider& other) {
            const bool foundFromOtherSide = other.IsTrigger() && other._activation <= trigger->_activation;
            if (!foundFromOtherSide && trigger->meets(other) &&
                area.SeparationFrom(Outline(other.GetShape(), other.GetObject().Transform())).gap <= 0.0f) {
                overlaps.emplace_back(*trigger, other);
            }
        });
        const Rect bounds = area.Bounds();
        _world.QueryAABB(&query, {ToBox2d(bounds.min), ToBox2d(bounds.max)});
    }
    std::sort(overlaps.begin(), overlaps.end());
    return overlaps;
}

void PhysicsWorld::raiseOverlaps(std::vector<Pair> current)
{
    const std::vector<Pair> previous = std::exchange(_overlaps, std::move(current));
    for (const Pair& pair : previous) {
        if (!std::binary_search(_overlaps.begin(), _overlaps.end(), pair)) {
            raiseParting(pair, &Collider::OnTriggerExit);
        }
    }
    for (const Pair& pair : _overlaps) {
        const bool known = std::binary_search(previous.begin(), previous.end(), pair);
        raiseTouch(pair, known ? &Collider::OnTriggerStay : &Collider::OnTriggerEnter);
    }
}

void PhysicsWorld::raiseTouch(const Pair& pair, ContactEvent event)
{
    // An earlier contact of the same step may have taken either party out of play.
    Collider* first = pair.first.Live();
    Collider* second = pair.second.Live();
    if (!first || !second || !first->IsActive() || !second->IsActive()) {
        return;
    }
    (first->*event).Raise(*second);
    if (!pair.second.IsReissued()) {
        (second->*event).Raise(*first);
    }
}

void PhysicsWorld::raiseParting(const Pair& pair, ContactEvent event)
{
    if (!pair.first || !pair.second) {
        return;
    }
    if (Collider* first = pair.first.Live()) {
        (first->*event).Raise(*pair.second);
    }
    if (Collider* second = pair.second.Live()) {
        (second->*event).Raise(*pair.first);
    }
}

} // namespace engine
