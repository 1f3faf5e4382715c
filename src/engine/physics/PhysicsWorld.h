#pragma once

#include "engine/physics/Collider.h"

#include <box2d/box2d.h>
#include <vector>

namespace engine {

class Body;

/// Keeps a Box2D world in step with the colliders, and turns what happens in it into their events.
///
/// Every collider is a Box2D body of its own that never turns: rotation and scale are baked into its shape. Box2D
/// makes no contact between two bodies that it does not move, so triggers are found by a pass over its broad phase.
class PhysicsWorld final : private b2ContactListener, private b2ContactFilter {
public:
    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Ends the contacts of a collider that is being destroyed, while the other parties can still look at it.
    void Forget(Collider& collider);
    void Add(Body& body) { _bodies.push_back(&body); }
    void Remove(Body& body) { std::erase(_bodies, &body); }
    const std::vector<Collider*>& Colliders() const { return _colliders; }

    void Step();

private:
    using ContactEvent = Event<Collider&> Collider::*;

    struct Pair {
        Pair(Collider& firstCollider, Collider& secondCollider);
        bool operator<(const Pair& other) const { return activations < other.activations; }
        bool Has(const Collider& collider) const { return first.Get() == &collider || second.Get() == &collider; }

        Ref<Collider> first;
        Ref<Collider> second;
        std::pair<std::uint64_t, std::uint64_t> activations;
    };
    struct Collision {
        Pair pair;
        bool begins = false;
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void sync(Collider& collider);
    void reshape(Collider& collider, const Affine& transform);
    void queueCollision(b2Contact& contact, bool begins);
    std::vector<Pair> findOverlaps();
    void raiseOverlaps(std::vector<Pair> current);
    static void raiseTouch(const Pair& pair, ContactEvent event);
    static void raiseParting(const Pair& pair, ContactEvent event);

    b2World _world{b2Vec2_zero};
    std::vector<Collider*> _colliders;
    std::vector<Body*> _bodies;
    std::vector<Collision> _collisions;
    /// The trigger overlaps of the last step, sorted.
    std::vector<Pair> _overlaps;
    std::uint64_t _lastActivation = 0;
};

} // namespace engine
