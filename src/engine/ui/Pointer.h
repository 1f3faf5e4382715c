#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

#include <vector>

namespace engine::ui {

/// Hands the finger and the wheel to the interface once a frame: the top canvas first, and within a canvas whatever is
/// drawn last. A clip or a group that does not block hides things from it.
class Pointer {
public:
    /// How far the finger moves before a press becomes a drag, in canvas pixels.
    static constexpr float DragThreshold = 20.0f;

    /// Whether this frame's touch is on a control or a blocker, as things stood before any handler ran.
    static bool IsOverControl();

    /// While off, no handler hears of new presses.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// The engine calls this after reading the input.
    static void Dispatch();

private:
    void press(Object* hit);
    void move();
    void release(Object* hit);
    void letGo();

    PointerEvent _event;
    std::vector<Ref<PressHandler>> _pressed;
    std::vector<Ref<DragHandler>> _dragged;
    Ref<Object> _pressTarget;
    Ref<Object> _clickTarget;
    Ref<Object> _dragTarget;
    bool _dragging = false;
    bool _overControl = false;
    bool _enabled = true;
};

inline bool IsPointerOverControl()
{
    return Pointer::IsOverControl();
}

} // namespace engine::ui
