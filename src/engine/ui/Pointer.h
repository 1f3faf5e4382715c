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

    /// For as long as the overlay exists, only its controls hear the finger, even while the pointer is off, and the
    /// rest of the frame sees no input at all.
    static void SetModal(Object& overlay);
    /// Whether a press on that object would be handed to it.
    static bool Reaches(const Object& object);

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
    Ref<Object> _modal;
    bool _dragging = false;
    bool _overControl = false;
    bool _enabled = true;
};

inline bool IsPointerOverControl()
{
    return Pointer::IsOverControl();
}

} // namespace engine::ui
