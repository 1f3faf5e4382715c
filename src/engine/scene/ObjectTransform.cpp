/*
 * Setters store the object's own values and mark it and everything below it stale. The next
 * `Transform()` on a stale object rebuilds its matrix from those values and its parent's,
 * refreshing stale ancestors on the way. World rotation and scale are not cached: they are worked
 * out up the parents on each call.
 */
#include "engine/scene/Object.h"

namespace engine {

void Object::SetLocalPosition(Vec2 position)
{
    _localPosition = position;
    invalidateTransform();
}

void Object::SetLocalRotation(float degrees)
{
    _localRotation = degrees;
    invalidateTransform();
}

void Object::SetLocalScale(Vec2 scale)
{
    _localScale = scale;
    invalidateTransform();
}

void Object::SetPosition(Vec2 position)
{
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

float Object::Rotation() const
{
    return _localRotation + (_parent ? _parent->Rotation() : 0.0f);
}

void Object::SetRotation(float degrees)
{
    SetLocalRotation(degrees - (_parent ? _parent->Rotation() : 0.0f));
}

void Object::Rotate(float degrees)
{
    // Wraps into -180 to 180: 170 turned by 20 is stored as -170.
    SetLocalRotation(std::remainder(_localRotation + degrees, 360.0f));
}

Vec2 Object::Scale() const
{
    return _parent ? _localScale * _parent->Scale() : _localScale;
}

Affine Object::DrawTransform() const
{
    // Read first, since it also brings `_inheritedDrawOffset` up to date.
    Affine drawn = Transform();
    drawn.origin += _inheritedDrawOffset;
    return drawn;
}

void Object::SetDrawOffset(Vec2 worldOffset)
{
    _drawOffset = worldOffset;
    invalidateTransform();
}

void Object::invalidateTransform()
{
    // A stale object has only stale descendants.
    if (!std::exchange(_transformStale, true)) {
        for (Object* child : _children) {
            child->invalidateTransform();
        }
    }
}

void Object::refreshTransform() const
{
    _transform = Affine::From(_localPosition, _localRotation, _localScale);
    _inheritedDrawOffset = _drawOffset;
    if (_parent) {
        _transform = _parent->Transform() * _transform;
        // Current by now, because `Transform()` above has refreshed the parent.
        _inheritedDrawOffset += _parent->_inheritedDrawOffset;
    }
    _transformStale = false;
}

} // namespace engine
