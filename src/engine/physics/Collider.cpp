/*
 * Ties a shape to its object and to the shared physics world. Switching it on or off adds it there
 * or removes it, while a change of shape only marks it stale. Bounds and Gap work from the
 * object's current transform, so they do not wait for a step.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Geometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine {

Shape Shape::Box(Vec2 size, Vec2 centre)
{
    const Rect box = Rect::Around(centre, size);
    return Polygon({box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}});
}

Shape Shape::Polygon(std::vector<Vec2> corners)
{
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) {
        throw InvalidOperation("A polygon collider has three to eight corners");
    }
    return {0.0f, std::move(corners)};
}

Collider::Collider(Options options) : _options(std::move(options)) {}

void Collider::SetShape(Shape shape)
{
    _options.shape = std::move(shape);
    _shapeStale = true;
}

void Collider::SetRadius(float radius)
{
    _options.shape.radius = radius;
    _shapeStale = true;
}

Rect Collider::Bounds() const
{
    return Outline(_options.shape, GetObject().Transform()).Bounds();
}

float Collider::Gap(const Collider& other) const
{
    const Outline mine(_options.shape, GetObject().Transform());
    return mine.SeparationFrom(Outline(other._options.shape, other.GetObject().Transform())).gap;
}

void Collider::Ignore(const Collider& other, bool ignore)
{
    const auto record = [ignore](const Collider& self, const Collider& partner) {
        // Dropping the partner's old entry first keeps a repeated call from listing it twice, and
        // is the whole removal when `ignore` is false. Dead entries go too.
        std::erase_if(self._ignored, [&](const auto& entry) { return !entry.Live() || entry.Get() == &partner; });
        if (ignore) {
            self._ignored.emplace_back(partner);
        }
    };
    record(*this, other);
    record(other, *this);
}

void Collider::OnEnable()
{
    Shared<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable()
{
    Shared<PhysicsWorld>().Remove(*this);
}

void Collider::OnDestroy()
{
    Shared<PhysicsWorld>().Forget(*this);
}

bool Collider::meets(const Collider& other) const
{
    // Both masks must accept the other's layer: layer 3 is bit value 8, so a mask of 8 meets that
    // layer alone. A pair is ignored only while each lists the other, so losing one record
    // restores contact.
    return &GetObject() != &other.GetObject() && (_options.meets & MaskOf(other.GetObject().Layer())) &&
           (other._options.meets & MaskOf(GetObject().Layer())) && !(ignores(other) && other.ignores(*this));
}

bool Collider::ignores(const Collider& other) const
{
    return std::ranges::any_of(_ignored, [&](const auto& entry) { return entry.Live() == &other; });
}

} // namespace engine
