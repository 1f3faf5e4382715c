#pragma once

#include "engine/ui/LayoutItem.h"

namespace engine::ui {

/// Room kept free inside a rectangle: one number for all sides, two for across and down, or all four.
struct Padding {
    constexpr Padding(float all = 0.0f) : Padding(all, all) {}
    constexpr Padding(float x, float y) : Padding(x, y, x, y) {}
    constexpr Padding(float left, float top, float right, float bottom) : min(left, bottom), max(right, top) {}

    Vec2 min{};
    Vec2 max{};
};

/// Arranges the children that are switched on and have a rectangle. A child is only moved when its place changes, so
/// a tween can shake or slide it in between.
class LayoutGroup : public Layout, public Measurable {
protected:
    struct Child {
        RectTransform* rect = nullptr;
        const LayoutItem* item = nullptr;

        Sizing SizingOf(Axis axis) const { return item ? item->SizingOf(axis) : Sizing::Fixed; }
        float WantedLength(Axis axis) const { return item ? item->WantedLength(axis) : rect->Size()[axis]; }
    };

    /// `align` is where the content goes when there is room to spare, as a fraction like an anchor.
    LayoutGroup(Padding padding, Vec2 align);

    std::vector<Child> children() const;
    float padding(Axis axis) const { return _padding.min[axis] + _padding.max[axis]; }
    float room(Axis axis) const { return GetRect().Size()[axis] - padding(axis); }
    /// How far from the left or the top content of that length starts.
    float lead(Axis axis, float length) const;
    /// `start` counts from the left or the top, inside the padding.
    void place(const Child& child, Axis axis, float start, float length) const;

private:
    Padding _padding;
    Vec2 _align = RectTransform::Middle;
};

} // namespace engine::ui
