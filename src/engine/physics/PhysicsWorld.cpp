#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Prefetch.h"
#include "engine/core/Shared.h"
#include "engine/core/WorkerPool.h"
#include "engine/physics/Body.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

/// A bullet in a narrow corner gives up the rest of its step after this many rebounds.
constexpr int MostImpactsPerStep = 8;
/// As in Box2D, with which the game's bounces were tuned: polygons wear a thin skin, and a body turns only once it has
/// sunk a little deeper than that into what it strikes. A grazing shot glances off a little less than the outlines say.
constexpr float PolygonSkin = b2_polygonRadius;
constexpr float ContactDepth = 3.0f * b2_linearSlop;

template <class F>
void query(const b2DynamicTree& tree, const Rect& area, F visit)
{
    struct Callback {
        bool QueryCallback(int proxy)
        {
            visit(*static_cast<Collider*>(tree.GetUserData(proxy)));
            return true;
        }
        const b2DynamicTree& tree;
        F& visit;
    };
    Callback callback{tree, visit};
    tree.Query(&callback, b2AABB{ToBox2d(area.min), ToBox2d(area.max)});
}

/// Hands `visit` each pair of `pairs` in turn, with whether `others` holds it too. Both are sorted, so this is one walk
/// along each.
template <class Pair, class Visit>
void compareSorted(const std::vector<Pair>& pairs, const std::vector<Pair>& others, Visit visit)
{
    auto other = others.begin();
    for (const Pair& pair : pairs) {
        while (other != others.end() && *other < pair) {
            ++other;
        }
        visit(pair, other != others.end() && !(pair < *other));
    }
}

} // namespace

PhysicsWorld::Pair::Pair(Collider& firstCollider, Collider& secondCollider)
    : Pair(firstCollider, secondCollider, {firstCollider._activation, secondCollider._activation})
{
}

PhysicsWorld::Pair::Pair(Collider& firstCollider, Collider& secondCollider, Activations activations)
    : first(firstCollider), second(secondCollider), activations(activations)
{
}

void PhysicsWorld::Add(Collider& collider)
{
    // It enters its tree at the next step, by when a spawned object has been placed.
    collider._activation = ++_lastActivation;
    collider._index = static_cast<int>(_colliders.size());
    _colliders.push_back(&collider);
    if (_freePlacements.empty()) {
        collider._placement = static_cast<int>(_placements.size());
        _placements.emplace_back();
    } else {
        collider._placement = _freePlacements.back();
        _freePlacements.pop_back();
    }
    // Its placement is yet to be worked out.
    collider._shapeStale = true;
}

void PhysicsWorld::Remove(Collider& collider)
{
    // The gap keeps the others where they are; the step closes it.
    if (collider._index >= 0) {
        _colliders[collider._index] = nullptr;
        collider._index = -1;
        _freePlacements.push_back(std::exchange(collider._placement, -1));
    }
    drop(collider);
    // Its contacts end at the next step, or at once if it is being destroyed. Bodies touch only solid colliders.
    if (collider.IsTrigger()) {
        return;
    }
    if (Body* body = collider._body) {
        for (const Ref<Collider>& touched : std::exchange(body->_touching, {})) {
            forgetToucher(touched, *body);
            if (Collider* other = touched.Live()) {
                queueCollision(collider, *other, false);
            }
        }
    }
    // In the order of the bodies, as their contacts were raised.
    std::vector<Body*>& touching = collider._touchingBodies;
    std::ranges::sort(touching, {}, &Body::_listing);
    for (Body* body : touching) {
        part(*body, collider);
    }
    touching.clear();
}

void PhysicsWorld::Add(Body& body)
{
    body._listing = ++_lastListing;
    body._collider._body = &body;
    _bodies.push_back(&body);
}

void PhysicsWorld::Remove(Body& body)
{
    std::erase(_bodies, &body);
    body._collider._body = nullptr;
    for (const Ref<Collider>& touched : std::exchange(body._touching, {})) {
        forgetToucher(touched, body);
        if (Collider* other = touched.Live()) {
            queueCollision(body._collider, *other, false);
        }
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
    closeGapsAndSync();
    const std::size_t bodies = _bodies.size();
    for (std::size_t index = 0; index < bodies; ++index) {
        fetchBodyAhead(index);
        move(*_bodies[index]);
    }
    // Those of bodies that are switched off may still have been placed by hand. Every collider now stands where it
    // will for the overlaps, so the same walk notes what each tree holds, and the triggers.
    _contents = {{{&_solidTree}, {&_triggerTree}, {&_bodyTree}}};
    _triggers.clear();
    const std::size_t count = _colliders.size();
    for (std::size_t index = 0; index < count; ++index) {
        fetchAhead(index);
        Collider* collider = _colliders[index];
        if (collider->_dynamic && !std::exchange(collider->_moved, false)) {
            sync(*collider);
        }
        // One placed under a body that moved later has moved too: the overlaps take every placement as it stands.
        place(*collider);
        for (TreeContents& contents : _contents) {
            if (collider->_tree == contents.tree) {
                contents.layers |= MaskOf(collider->GetObject().Layer());
                contents.meets |= collider->_options.meets;
            }
        }
        if (collider->IsTrigger()) {
            _triggers.push_back(collider);
        }
    }

    findOverlaps();
    std::swap(_raising, _collisions);
    for (const Collision& collision : _raising) {
        if (collision.begins) {
            raiseTouch(collision.pair, &Collider::OnCollisionEnter);
        } else {
            raiseParting(collision.pair, &Collider::OnCollisionExit);
        }
    }
    _raising.clear();
    raiseOverlaps();
}

void PhysicsWorld::closeGapsAndSync()
{
    // The gaps close in the same walk: it reads every collider already.
    std::size_t kept = 0;
    const std::size_t count = _colliders.size();
    for (std::size_t index = 0; index < count; ++index) {
        fetchAhead(index);
        Collider* collider = _colliders[index];
        if (!collider) {
            continue;
        }
        if (kept != index) {
            _colliders[kept] = collider;
            collider->_index = static_cast<int>(kept);
        }
        ++kept;
        if (!collider->_dynamic) {
            sync(*collider);
        }
    }
    _colliders.resize(kept);
}

void PhysicsWorld::fetchAhead(std::size_t index) const
{
    // What a walk reads of each: the collider's first three lines, then, once the collider has come, its placement
    // and its object's first two lines, with the flags and the transform.
    const std::size_t count = _colliders.size();
    if (index + ItemsAhead < count) {
        if (const Collider* collider = _colliders[index + ItemsAhead]) {
            PrefetchBytes(collider, 3 * CacheLine);
        }
    }
    if (index + LeadsAhead < count) {
        if (const Collider* collider = _colliders[index + LeadsAhead]) {
            PrefetchBytes(&collider->GetObject(), 2 * CacheLine);
            __builtin_prefetch(&_placements[collider->_placement]);
        }
    }
}

void PhysicsWorld::fetchBodyAhead(std::size_t index) const
{
    // The body's first two lines, then, once it has come, its collider's first three and its object's first two.
    const std::size_t count = _bodies.size();
    if (index + ItemsAhead < count) {
        PrefetchBytes(_bodies[index + ItemsAhead], 2 * CacheLine);
    }
    if (index + LeadsAhead < count) {
        const Body& body = *_bodies[index + LeadsAhead];
        PrefetchBytes(&body._collider, 3 * CacheLine);
        PrefetchBytes(&body.GetObject(), 2 * CacheLine);
    }
}

b2DynamicTree& PhysicsWorld::treeOf(const Collider& collider)
{
    if (collider.IsTrigger()) {
        return _triggerTree;
    }
    return collider._dynamic ? _bodyTree : _solidTree;
}

PhysicsWorld::Placement& PhysicsWorld::place(const Collider& collider)
{
    Placement& placement = _placements[collider._placement];
    const Affine& transform = collider.GetObject().Transform();
    // To the last bit, so that a kept outline is always the one that would be worked out now.
    if (collider._shapeStale || std::memcmp(&placement.transform, &transform, sizeof transform) != 0) {
        placement.transform = transform;
        placement.outline = Outline(collider.GetShape(), transform);
        placement.bounds = placement.outline.Bounds();
    }
    return placement;
}

void PhysicsWorld::sync(Collider& collider, Vec2 displacement)
{
    b2DynamicTree& tree = treeOf(collider);
    if (collider._tree != &tree) {
        drop(collider);
    }
    const Affine& transform = collider.GetObject().Transform();
    const Affine& synced = collider._synced;
    const bool unchanged = collider._tree && !collider._shapeStale && transform.x == synced.x &&
                           transform.y == synced.y && transform.origin == synced.origin;
    if (unchanged) {
        return;
    }
    const Rect bounds = place(collider).bounds;
    const b2AABB box{ToBox2d(bounds.min), ToBox2d(bounds.max)};
    if (collider._tree) {
        tree.MoveProxy(collider._proxy, box, ToBox2d(displacement));
    } else {
        collider._proxy = tree.CreateProxy(box, &collider);
        collider._tree = &tree;
    }
    collider._synced = transform;
    collider._shapeStale = false;
}

void PhysicsWorld::drop(Collider& collider)
{
    if (collider._tree) {
        collider._tree->DestroyProxy(collider._proxy);
        collider._tree = nullptr;
        collider._proxy = b2_nullNode;
    }
}

void PhysicsWorld::move(Body& body)
{
    Collider& collider = body._collider;
    body.beforeStep();
    if (collider.IsActive() && !collider.IsTrigger()) {
        sweep(body);
    } else {
        body.GetObject().Translate(body._velocity * Time::FixedDelta);
    }
    body.afterStep();
    if (collider.IsActive()) {
        sync(collider, body._stepEnd - body._stepStart);
        collider._moved = true;
    }
}

void PhysicsWorld::sweep(Body& body)
{
    Object& object = body.GetObject();
    const Outline start = place(body._collider).outline.Shrunk(ContactDepth);
    Vec2 velocity = body._velocity;
    findObstacles(body._collider, start, Length(velocity) * Time::FixedDelta);
    renewContacts(body);

    Vec2 travelled{};
    float timeLeft = Time::FixedDelta;
    for (int impact = 0; impact < MostImpactsPerStep && timeLeft > 0.0f; ++impact) {
        const float speed = Length(velocity);
        if (!(speed > 0.0f)) {
            break;
        }
        const Vec2 direction = velocity / speed;
        const Outline here = start.Moved(travelled);
        float reach = speed * timeLeft;
        Collider* struck = nullptr;
        Vec2 normal{};
        for (const Obstacle& obstacle : _obstacles) {
            const auto hit = here.Approach(obstacle.outline, direction, reach);
            if (hit && (!struck || hit->distance < reach)) {
                reach = hit->distance;
                struck = obstacle.collider;
                normal = hit->normal;
            }
        }
        travelled += direction * reach;
        timeLeft -= reach / speed;
        if (!struck) {
            break;
        }
        if (!body._firstImpact) {
            body._firstImpact = object.Position() + travelled;
        }
        // Frictionless and fully elastic: only the part of the velocity into the surface turns round.
        velocity = Reflect(velocity, normal);
        touch(body, *struck);
    }
    body._velocity = velocity;
    object.Translate(travelled);
}

void PhysicsWorld::findObstacles(const Collider& collider, const Outline& shape, float reach)
{
    _obstacles.clear();
    // However it rebounds, it stays inside this.
    const Rect area = shape.Bounds().Grown(reach + PolygonSkin + Outline::ContactGap);
    query(_solidTree, area, [&](Collider& other) {
        if (collider.meets(other)) {
            const float skin = other.GetShape().IsCircle() ? 0.0f : PolygonSkin;
            const Outline outline = place(other).outline.Shrunk(-skin);
            const bool touching = shape.SeparationFrom(outline).gap <= Outline::ContactGap;
            _obstacles.push_back({&other, outline, touching});
        }
    });
}

void PhysicsWorld::renewContacts(Body& body)
{
    std::erase_if(body._touching, [&](const Ref<Collider>& touched) {
        Collider* other = touched.Live();
        const bool stays = other && std::ranges::any_of(_obstacles, [&](const Obstacle& obstacle) {
                               return obstacle.collider == other && obstacle.touching;
                           });
        if (other && !stays) {
            queueCollision(body._collider, *other, false);
        }
        if (!stays) {
            forgetToucher(touched, body);
        }
        return !stays;
    });
    for (const Obstacle& obstacle : _obstacles) {
        if (obstacle.touching) {
            touch(body, *obstacle.collider);
        }
    }
}

void PhysicsWorld::touch(Body& body, Collider& other)
{
    const bool known =
        std::ranges::any_of(body._touching, [&](const Ref<Collider>& touched) { return touched.Get() == &other; });
    if (!known) {
        body._touching.emplace_back(other);
        other._touchingBodies.push_back(&body);
        queueCollision(body._collider, other, true);
    }
}

void PhysicsWorld::part(Body& body, const Collider& other)
{
    std::erase_if(body._touching, [&](const Ref<Collider>& touched) {
        Collider* live = touched.Get();
        if (live != &other) {
            return false;
        }
        queueCollision(body._collider, *live, false);
        return true;
    });
}

void PhysicsWorld::forgetToucher(const Ref<Collider>& touched, Body& body)
{
    if (Collider* other = touched.Get()) {
        std::erase(other->_touchingBodies, &body);
    }
}

void PhysicsWorld::queueCollision(Collider& body, Collider& other, bool begins)
{
    _collisions.push_back({Pair(body, other), begins});
}

void PhysicsWorld::findOverlaps()
{
    // A share is worth a helper's waking when it holds a few dozen triggers, each with its crowd to look through.
    constexpr std::size_t TriggersPerShare = 48;
    constexpr std::size_t SharesPerLane = 3;
    WorkerPool& pool = Shared<WorkerPool>();
    const std::size_t count = _triggers.size();
    const std::size_t shares =
        pool.Helpers() == 0
            ? 1
            : std::clamp<std::size_t>(count / TriggersPerShare, 1, std::size_t(pool.Helpers() + 1) * SharesPerLane);
    if (_overlapShares.size() < shares) {
        _overlapShares.resize(shares);
    }
    pool.Run(int(shares), [&](int share) {
        findOverlaps(count * std::size_t(share) / shares, count * std::size_t(share + 1) / shares,
                     _overlapShares[std::size_t(share)]);
    });
    // Found and sorted as bare pointers first. A reference reads its collider's slot, which lies apart from the
    // collider, so the references are made after, with the slots fetched a few pairs ahead. The shares follow one
    // another in the order of the triggers, as one walk would have found them.
    std::vector<Pair>& overlaps = _foundOverlaps;
    overlaps.clear();
    for (std::size_t share = 0; share < shares; ++share) {
        const std::vector<Found>& found = _overlapShares[share].found;
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (i + SlotsAhead < found.size()) {
                Ref<Collider>::Prefetch(*found[i + SlotsAhead].trigger);
                Ref<Collider>::Prefetch(*found[i + SlotsAhead].other);
            }
            overlaps.emplace_back(*found[i].trigger, *found[i].other, found[i].activations);
        }
    }
}

void PhysicsWorld::findOverlaps(std::size_t begin, std::size_t end, OverlapShare& share) const
{
    std::vector<Found>& found = share.found;
    found.clear();
    std::vector<Collider*>& candidates = share.candidates;
    for (std::size_t index = begin; index < end; ++index) {
        Collider* trigger = _triggers[index];
        const LayerMask layer = MaskOf(trigger->GetObject().Layer());
        // The last walk of the step has brought every placement up to date.
        const Placement& area = _placements[trigger->_placement];
        const std::size_t firstFound = found.size();
        // What the trees hold near it is gathered first, with each collider asked for as it is found, so that their
        // misses overlap in place of coming one after the other.
        candidates.clear();
        for (const TreeContents& contents : _contents) {
            if ((trigger->_options.meets & contents.layers) && (contents.meets & layer)) {
                query(*contents.tree, area.bounds, [&](Collider& other) {
                    __builtin_prefetch(&other);
                    __builtin_prefetch(&other._activation);
                    candidates.push_back(&other);
                });
            }
        }
        for (const Collider* other : candidates) {
            __builtin_prefetch(&other->GetObject());
        }
        for (Collider* candidate : candidates) {
            Collider& other = *candidate;
            const bool foundFromOtherSide = other.IsTrigger() && other._activation <= trigger->_activation;
            if (!foundFromOtherSide && trigger->meets(other) &&
                area.outline.SeparationFrom(_placements[other._placement].outline).gap <= 0.0f) {
                found.push_back({{trigger->_activation, other._activation}, trigger, &other});
            }
        }
        // The triggers come in the order they were switched on, and each pair begins with its trigger, so sorting
        // each trigger's own finds sorts them all.
        std::sort(found.begin() + static_cast<std::ptrdiff_t>(firstFound), found.end());
    }
}

void PhysicsWorld::raiseOverlaps()
{
    std::swap(_overlaps, _foundOverlaps);
    const std::vector<Pair>& previous = _foundOverlaps;
    compareSorted(previous, _overlaps, [this](const Pair& pair, bool stays) {
        if (!stays) {
            raiseParting(pair, &Collider::OnTriggerExit);
        }
    });
    compareSorted(_overlaps, previous, [this](const Pair& pair, bool known) {
        raiseTouch(pair, known ? &Collider::OnTriggerStay : &Collider::OnTriggerEnter);
    });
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
