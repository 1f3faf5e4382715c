/*
 * Gives the layout groups their shared steps: gathering the children, aligning the content and
 * placing each child along one axis. Starts are measured from the left or the top, while y grows
 * upwards, so the vertical axis is turned round here.
 */
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

namespace {
/// A place that differs by less is the same place, worked out with other rounding.
constexpr float SamePlace = 0.01f;
} // namespace

LayoutGroup::LayoutGroup(Padding padding, Vec2 align) : Layout(Stage::Children), _padding(padding), _align(align) {}

std::vector<LayoutGroup::Child> LayoutGroup::children() const
{
    std::vector<Child> arranged;
    for (const Object* object : GetObject().Children()) {
        if (!object->IsActiveSelf() || object->IsBeingDestroyed()) {
            continue;
        }
        const Child child{object->Find<RectTransform>(), object->Find<LayoutItem>()};
        if (child.rect && !(child.item && child.item->IsFloating())) {
            arranged.push_back(child);
        }
    }
    return arranged;
}

float LayoutGroup::lead(Axis axis, float length) const
{
    // With 300 of room, content of 100 and an alignment of 0.5, this is 100. Content that is too
    // long gives a negative lead and sticks out.
    return (room(axis) - length) * (axis == Horizontal ? _align.x : 1.0f - _align.y);
}

void LayoutGroup::place(const Child& child, Axis axis, float start, float length) const
{
    RectTransform& rect = *child.rect;
    rect.SetSize(axis, length);

    const Rect own = GetRect().LocalRect();
    const float low =
        axis == Horizontal ? own.min.x + _padding.min.x + start : own.max.y - _padding.max.y - start - length;
    // The position is that of the pivot, counted from the anchor point.
    const float slot = low + length * rect.Pivot()[axis] - rect._anchorPoint[axis];
    // Compared with the slot last given, not the current position, which a tween may have moved.
    // The size above is set regardless.
    if (std::abs(slot - rect._slot[axis]) < SamePlace) {
        return;
    }
    rect._slot[axis] = slot;
    Vec2 position = rect.AnchoredPosition();
    position[axis] = slot;
    rect.SetAnchoredPosition(position);
}

} // namespace engine::ui
