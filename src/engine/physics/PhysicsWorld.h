#pragma once

#include "engine/core/Prefetch.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Geometry.h"

#include <array>
#include <box2d/b2_dynamic_tree.h>
#include <vector>

namespace engine {

class Body;

/// Keeps the colliders in Box2D's trees, moves the bodies, and turns what touches what into the colliders' events.
///
/// Solid colliders, triggers and the colliders of bodies have a tree each. A body sweeps its shape along its velocity
/// against the solid colliders within reach and rebounds from the first that it runs into, several times in a step if
/// it must. Bodies never meet each other, so none ever looks at another: a step grows with the number of bodies, and
/// not with its square. Triggers find what overlaps them in all three trees.
class PhysicsWorld final {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Ends the contacts of a collider that is being destroyed, while the other parties can still look at it.
    void Forget(Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);
    /// In the order they were switched on. Those switched off since the last step leave a null in their place.
    const std::vector<Collider*>& Colliders() const { return _colliders; }

    /// A collider's shape where it stands, and the upright box around it.
    struct Placement {
        /// What it was worked out for: the object's transform to the last bit.
        Affine transform;
        Rect bounds;
        Outline outline;
    };
    /// Of a collider that is switched on, as it stands now. It is worked out again only once the collider has moved
    /// or changed its shape, so that the step, the casts and the bounds share one outline of each collider.
    const Placement& PlacementOf(const Collider& collider) { return place(collider); }

    void Step();

private:
    using ContactEvent = Event<Collider&> Collider::*;

    /// The two colliders' spells of being switched on, which tell a pair from any other and order them.
    using Activations = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        Pair(Collider& firstCollider, Collider& secondCollider);
        Pair(Collider& firstCollider, Collider& secondCollider, Activations activations);
        bool operator<(const Pair& other) const { return activations < other.activations; }
        bool Has(const Collider& collider) const { return first.Get() == &collider || second.Get() == &collider; }

        Ref<Collider> first;
        Ref<Collider> second;
        Activations activations;
    };
    /// An overlap as found, before the references to its colliders are made: half a pair's size to sort.
    struct Found {
        bool operator<(const Found& other) const { return activations < other.activations; }

        Activations activations;
        Collider* trigger = nullptr;
        Collider* other = nullptr;
    };
    struct Collision {
        Pair pair;
        bool begins = false;
    };
    /// The layers that a tree holds and those that its colliders meet, so that a trigger passes over a tree in which
    /// nothing could meet it.
    struct TreeContents {
        const b2DynamicTree* tree = nullptr;
        LayerMask layers = 0;
        LayerMask meets = 0;
    };
    /// A solid collider within a body's reach in this step, as it stands.
    struct Obstacle {
        Collider* collider = nullptr;
        Outline outline;
        bool touching = false;
    };

    b2DynamicTree& treeOf(const Collider& collider);
    Placement& place(const Collider& collider);
    /// Closes the gaps that switched-off colliders left in `_colliders`, keeping the order of the rest, and brings
    /// the trees up to date with the colliders that no body moves.
    void closeGapsAndSync();
    /// Asks for what the walks of `_colliders` read of the colliders a few places after that one.
    void fetchAhead(std::size_t index) const;
    /// The same for the walk of `_bodies`.
    void fetchBodyAhead(std::size_t index) const;
    void sync(Collider& collider, Vec2 displacement = {});
    void drop(Collider& collider);
    void move(Body& body);
    void sweep(Body& body);
    void findObstacles(const Collider& collider, const Outline& shape, float reach);
    void renewContacts(Body& body);
    void touch(Body& body, Collider& other);
    /// Only from the body's own list.
    void part(Body& body, const Collider& other);
    /// Takes the body off the list of those touching a collider that it no longer touches.
    static void forgetToucher(const Ref<Collider>& touched, Body& body);
    void queueCollision(Collider& body, Collider& other, bool begins);
    /// How many found overlaps ahead of the one whose references are made their colliders' slots are fetched.
    static constexpr std::size_t SlotsAhead = 8;
    // The walks of the colliders and bodies wait on memory more than they work. How many items ahead of the one at
    // hand each asks for an item's own lines, and, once those have come, for what they lead to: its object, its
    // collider, its placement.
    static constexpr std::size_t ItemsAhead = 24;
    static constexpr std::size_t LeadsAhead = 12;
    /// Those of `_triggers` against `_contents`, into `_foundOverlaps`, sorted.
    void findOverlaps();
    /// A run of the triggers' finds and the room to find them in, for one thread.
    struct alignas(CacheLine) OverlapShare {
        std::vector<Found> found;
        /// What the trees hold within one trigger's box.
        std::vector<Collider*> candidates;
    };
    /// Those of the triggers from `begin` to `end`, sorted, into the share.
    void findOverlaps(std::size_t begin, std::size_t end, OverlapShare& share) const;
    /// Those of `_foundOverlaps` against the last step's, which then take their place.
    void raiseOverlaps();
    static void raiseTouch(const Pair& pair, ContactEvent event);
    static void raiseParting(const Pair& pair, ContactEvent event);

    b2DynamicTree _solidTree;
    b2DynamicTree _triggerTree;
    b2DynamicTree _bodyTree;
    std::vector<Collider*> _colliders;
    /// Each listed collider's placement as last worked out, which a step reads by the hundred from one short list in
    /// place of each collider's shape and transform. A collider keeps its entry while it is switched on, so that
    /// closing the gaps moves none; those of colliders switched off are handed out again.
    std::vector<Placement> _placements;
    std::vector<int> _freePlacements;
    std::vector<Body*> _bodies;
    /// Numbers the bodies in the order of `_bodies`.
    std::uint64_t _lastListing = 0;
    std::vector<Obstacle> _obstacles;
    std::vector<Collision> _collisions;
    /// The trigger overlaps of the last step, sorted.
    std::vector<Pair> _overlaps;
    // Kept from step to step, so that a step allocates nothing: the collisions being raised, while new ones queue up
    // in `_collisions`, and the overlaps just found, which hold the last step's while they are raised.
    std::vector<Collision> _raising;
    std::vector<Pair> _foundOverlaps;
    std::vector<OverlapShare> _overlapShares;
    /// Noted in each step once the colliders stand where they will, in the order of `_colliders`.
    std::array<TreeContents, 3> _contents{};
    std::vector<Collider*> _triggers;
    std::uint64_t _lastActivation = 0;
};

} // namespace engine
