#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::ui {

/// Positions are in canvas space.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};
    /// The way since the previous frame.
    Vec2 delta{};
};

/// What all pointer handlers have in common. An active component with one of the interfaces below makes its object's
/// rectangle catch the pointer; nothing else does, so decoration never gets in the way. An event goes to the handlers
/// of the object that was hit, or else to those of its nearest ancestor that has any of that kind.
class PointerTarget {
public:
    /// False for a surface on which the game itself is played, such as a joystick's.
    virtual bool CountsAsControl() const { return true; }

protected:
    virtual ~PointerTarget() = default;
};

class PressHandler : public virtual PointerTarget {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every `OnPointerDown`: on release, on cancellation, or when an ancestor takes the press for a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class ClickHandler : public virtual PointerTarget {
public:
    /// The press and the release were both on this object, with no drag in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
    /// Whether a click would do anything.
    virtual bool AcceptsClicks() const { return true; }
};

class DragHandler : public virtual PointerTarget {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// False to drag from the first movement on, where no tap needs telling apart.
    virtual bool UsesDragThreshold() const { return true; }
};

class WheelHandler : public virtual PointerTarget {
public:
    virtual void OnWheel(float notches) = 0;
};

/// Catches the pointer and does nothing with it: neither what lies behind nor an ancestor hears of it.
class Blocker final : public Component, public PointerTarget {};

} // namespace engine::ui
