#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace engine::ui {

/// Also the index of that direction in a `Vec2`.
enum Axis { Horizontal, Vertical };

/// Gives an object a rectangle that hangs on its parent's. Anchors and the pivot are fractions of a rectangle, from
/// (0, 0) at the bottom left to (1, 1) at the top right. The object's local position is where the pivot is, so moving
/// the object moves the rectangle. A parent without a rectangle counts as one of the canvas's size around its origin.
class RectTransform final : public Component {
public:
    static constexpr Vec2 Middle{0.5f, 0.5f};

    /// The object's rectangle, which is added if it has none.
    static RectTransform& Of(Object& object) { return object.GetOrAdd<RectTransform>(); }
    static RectTransform& Of(const Component& component) { return Of(component.GetObject()); }

    Event<> OnResized;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    /// Keeps the anchored position and the size delta, as does `SetPivot`.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return GetObject().LocalPosition() - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position) { GetObject().SetLocalPosition(_anchorPoint + position); }
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// How much larger the rectangle is than the span of its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return _anchorSpan + _sizeDelta; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size) { SetSizeDelta(size - _anchorSpan); }
    void SetSize(Axis axis, float length);

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers the parent, less a margin on every side.
    void Stretch(float margin = 0.0f);

    /// In the object's own space.
    Rect LocalRect() const { return {-Size() * _pivot, Size() * (1.0f - _pivot)}; }
    /// The upright box around the rectangle, in canvas space.
    Rect CanvasRect() const { return GetObject().Transform().Bounds(LocalRect()); }
    bool Contains(Vec2 canvasPoint) const { return LocalRect().Contains(GetObject().ToLocal(canvasPoint)); }

private:
    friend class LayoutGroup;

    void OnCreate() override;
    void OnParentChanged() override;

    Rect parentRect() const;
    void follow(const Rect& parent);
    void moveChildren();
    void resized();

    Vec2 _anchorMin = Middle;
    Vec2 _anchorMax = Middle;
    Vec2 _pivot = Middle;
    Vec2 _sizeDelta{100.0f, 100.0f};
    /// What the anchors come to in the parent's space.
    Vec2 _anchorPoint{};
    Vec2 _anchorSpan{};
    /// The anchored position that a layout group last gave; not a number before it has.
    Vec2 _slot{NAN, NAN};
};

} // namespace engine::ui
