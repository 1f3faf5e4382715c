#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

class b2DynamicTree;

namespace engine {

class Body;

/// One bit for each object layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(auto... layers)
{
    return (LayerMask{0} | ... | (LayerMask{1} << static_cast<int>(layers)));
}

/// A circle or a convex polygon in an object's own space.
struct Shape {
    static Shape Circle(float radius, Vec2 centre = {}) { return {radius, {centre}}; }
    static Shape Box(Vec2 size, Vec2 centre = {});
    /// Three to eight corners.
    static Shape Polygon(std::vector<Vec2> corners);

    bool IsCircle() const { return points.size() == 1; }

    float radius = 0.0f;
    std::vector<Vec2> points{Vec2{}};
};

/// A shape that follows its object's position, rotation and scale.
///
/// A solid collider is something for a `Body` to bounce off; solid colliders without one pass through each other, and
/// so do two bodies. A trigger stops nothing and reports whatever overlaps it, other triggers included.
///
/// Contacts are raised after the physics step on both colliders, the body or trigger first, and on the second even if
/// the first one's handlers recycled it. Switching a collider off ends its contacts at the next step.
class Collider final : public Component {
public:
    struct Options {
        Shape shape;
        bool trigger = false;
        /// The layers it meets. Both colliders of a pair must accept the other's layer.
        LayerMask meets = AllLayers;
    };

    explicit Collider(Options options);

    bool IsTrigger() const { return _options.trigger; }
    const Shape& GetShape() const { return _options.shape; }
    void SetShape(Shape shape);
    float Radius() const { return _options.shape.radius; }
    void SetRadius(float radius);

    /// The upright box around the shape, in world space.
    Rect Bounds() const;
    /// The distance between two shapes: zero or less when they touch.
    float Gap(const Collider& other) const;
    /// Switches the contacts of one pair off or on again. It lasts until either is recycled.
    void Ignore(const Collider& other, bool ignore = true);

private:
    friend class Body;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool meets(const Collider& other) const;
    bool ignores(const Collider& other) const;

    // What the physics step reads of every collider comes first, on the lines that follow the component's own.
    bool _dynamic = false;
    /// Its body has moved it in this step.
    bool _moved = false;
    bool _shapeStale = true;
    /// Where the physics world keeps its placement while it is switched on, or -1.
    int _placement = -1;
    Options _options;
    /// Tells one spell of being switched on from the next.
    std::uint64_t _activation = 0;
    /// Where the physics world keeps it, from the first step on.
    b2DynamicTree* _tree = nullptr;
    int _proxy = -1;
    /// Its place in the physics world's list while it is switched on, or -1.
    int _index = -1;

public:
    // Among what the step reads: it raises an overlap's events at every step, nearly always to find no handlers.
    Event<Collider&> OnCollisionEnter;
    Event<Collider&> OnCollisionExit;
    Event<Collider&> OnTriggerEnter;
    /// At every step of an overlap after its first.
    Event<Collider&> OnTriggerStay;
    Event<Collider&> OnTriggerExit;

private:
    /// The transform of its place in its tree, which every step compares with the object's.
    Affine _synced;
    mutable std::vector<Ref<const Collider>> _ignored;
    /// Its body, while the physics world moves it.
    Body* _body = nullptr;
    /// The bodies in contact with it, in no particular order: those that hold it in their own list.
    std::vector<Body*> _touchingBodies;
};

} // namespace engine
