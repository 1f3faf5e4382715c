/*
 * Keeps each rectangle in step with its parent's. follow works out the anchor point and span from
 * the parent's rectangle; a changed size goes through resized to the children, which follow in
 * turn, so a change has spread down the tree before the setter returns. The object's local
 * position is the only record of where the pivot is, and the anchored position is derived from it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Camera.h"

namespace engine::ui {

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    follow(parentRect());
}

void RectTransform::SetPivot(Vec2 pivot)
{
    _pivot = pivot;
    follow(parentRect());
    // A new pivot shifts the local rectangle without changing its size, so resized may not run and
    // the children must be moved here.
    moveChildren();
}

void RectTransform::SetSizeDelta(Vec2 delta)
{
    if (std::exchange(_sizeDelta, delta) != delta) {
        resized();
    }
}

void RectTransform::SetSize(Axis axis, float length)
{
    Vec2 delta = _sizeDelta;
    // With an anchor span of 400, a length of 300 is stored as -100.
    delta[axis] = length - _anchorSpan[axis];
    SetSizeDelta(delta);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    SetAnchoredPosition(min + (max - min) * _pivot);
    SetSizeDelta(max - min);
}

void RectTransform::Stretch(float margin)
{
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetOffsets({margin, margin}, {-margin, -margin});
}

void RectTransform::OnCreate()
{
    _anchorPoint = parentRect().Centre();
    moveChildren();
}

void RectTransform::OnParentChanged()
{
    _slot = {NAN, NAN};
    follow(parentRect());
}

Rect RectTransform::parentRect() const
{
    const Object* parent = GetObject().Parent();
    const auto* rect = parent ? parent->Find<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : Rect::Around({}, CanvasSize);
}

void RectTransform::follow(const Rect& parent)
{
    // Must be read before _anchorPoint changes, since it is computed from it.
    const Vec2 anchored = AnchoredPosition();
    const Vec2 span = parent.Size() * (_anchorMax - _anchorMin);
    const Vec2 point = parent.min + parent.Size() * _anchorMin + span * _pivot;
    if (std::exchange(_anchorPoint, point) != point) {
        SetAnchoredPosition(anchored);
    }
    if (std::exchange(_anchorSpan, span) != span) {
        resized();
    }
}

void RectTransform::moveChildren()
{
    const std::vector<Object*>& children = GetObject().Children();
    // By index: a child's resize handler may add siblings.
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (auto* child = children[i]->Find<RectTransform>()) {
            child->follow(LocalRect());
        }
    }
}

void RectTransform::resized()
{
    moveChildren();
    OnResized.Raise();
}

} // namespace engine::ui
