#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// Moves a content rectangle, one of the viewport's children, under the finger and the wheel. It coasts after a
/// flick and springs back from the ends, on real time.
class ScrollView final : public Component, public PressHandler, public DragHandler, public WheelHandler {
public:
    enum class Ends { Elastic, Clamped, Open };

    ScrollView(RectTransform& content, Axis axis, Ends ends = Ends::Elastic);

    /// Raised with the normalised position in each frame in which the content has moved or changed its size.
    Event<Vec2> OnValueChanged;

    RectTransform& Viewport() const { return _viewport; }
    RectTransform& Content() const { return _content; }
    bool IsDragging() const { return _dragging; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    void StopMovement() { _velocity = 0.0f; }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. Content that fits is at its top left.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void ScrollToStart() { SetNormalizedPosition({0.0f, 1.0f}); }

private:
    /// The content's positions along the axis at which its two ends meet the viewport's.
    struct Range {
        float low = 0.0f;
        float high = 0.0f;
    };

    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    Range range() const;
    float offset() const { return _content.GetObject().LocalPosition()[_axis]; }
    void setOffset(float offset);
    float overshoot(float offset) const;
    void coast(float seconds);

    RectTransform& _viewport;
    RectTransform& _content;
    Axis _axis = Vertical;
    Ends _ends = Ends::Elastic;
    bool _inertia = true;
    bool _dragging = false;
    /// From the finger to the content while dragging.
    float _grip = 0.0f;
    float _velocity = 0.0f;
    float _lastOffset = 0.0f;
    float _lastLength = 0.0f;
};

} // namespace engine::ui
