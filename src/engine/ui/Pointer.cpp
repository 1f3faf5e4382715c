/*
 * Turns one frame's touch and wheel input into calls on handler components. Dispatch hit-tests the
 * canvases and passes the hit to press, move or release according to the touch phase. press
 * bubbles up from the hit object and stores a target for each kind of event; move and release work
 * from those stored targets, so a gesture stays with the objects it began on. Handlers are kept as
 * Refs between calls, because running one may destroy others.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/input/Input.h"
#include "engine/ui/HitTest.h"

namespace engine::ui {

namespace {

// A null object gives an empty list, so callers can pass on a target that was not found or no
// longer exists.
template <class Handler>
std::vector<Ref<Handler>> handlersOf(const Object* object)
{
    return object ? ActiveHandlers<Handler>(*object) : std::vector<Ref<Handler>>{};
}

template <class Handler, class Method, class Argument>
void send(const std::vector<Ref<Handler>>& handlers, Method method, const Argument& argument)
{
    for (const Ref<Handler>& handler : handlers) {
        // Resolved just before its own call, so a handler destroyed by an earlier one in the list
        // is skipped.
        if (Handler* target = handler.Get()) {
            Guarded([&] { (target->*method)(argument); });
        }
    }
}

bool isControl(const Object& object)
{
    // One handler that counts is enough: a joystick's surface alone gives false, but a button on
    // the same object makes it true.
    return std::ranges::any_of(ActiveHandlers<PointerTarget>(object),
                               [](const Ref<PointerTarget>& target) { return target->CountsAsControl(); });
}

} // namespace

bool Pointer::IsOverControl()
{
    return Shared<Pointer>()._overControl;
}

void Pointer::SetEnabled(bool enabled)
{
    Shared<Pointer>()._enabled = enabled;
}

bool Pointer::IsEnabled()
{
    return Shared<Pointer>()._enabled;
}

void Pointer::SetModal(Object& overlay)
{
    Shared<Pointer>()._modal = overlay;
}

bool Pointer::Reaches(const Object& object)
{
    const Pointer& pointer = Shared<Pointer>();
    // While an overlay is set, _enabled is not consulted. The Ref empties with the overlay, so
    // nothing has to end the modal state.
    return pointer._modal ? object.IsWithin(*pointer._modal) : pointer._enabled;
}

void Pointer::Dispatch()
{
    Pointer& pointer = Shared<Pointer>();
    // Runs on the early return too, and after the handlers, so an overlay that a handler makes
    // modal hides the input in this same frame.
    const ScopeExit hideInput([&] {
        if (pointer._modal) {
            Input::Swallow();
        }
    });
    // Cleared before the early return, or a frame without touch would repeat the last answer.
    pointer._overControl = false;
    if (!Input::IsTouching() && Input::Wheel() == 0.0f) {
        return;
    }

    const std::vector<CanvasEntry> entries = WalkCanvases();
    const CanvasEntry* entry = HitTest(entries, Input::Position());
    Object* hit = entry && entry->interactable && Reaches(*entry->object) ? entry->object : nullptr;
    // Uses the entry, not hit: a control that is not interactable, or that the modal overlay shuts
    // out, still counts as being under the finger.
    pointer._overControl = entry && isControl(*entry->object);
    // The delta needs the old position, so it is taken before the position is overwritten.
    pointer._event.delta = Input::Position() - pointer._event.position;
    pointer._event.position = Input::Position();

    if (Input::Phase() == TouchPhase::Began) {
        pointer.press(hit);
    } else if (Input::Phase() == TouchPhase::Moved) {
        pointer.move();
    } else if (Input::Phase() == TouchPhase::Ended) {
        pointer.release(hit);
    } else if (Input::Phase() == TouchPhase::Canceled) {
        pointer.release(nullptr);
    }
    if (Input::Wheel() != 0.0f) {
        send(handlersOf<WheelHandler>(Bubble<WheelHandler>(hit)), &WheelHandler::OnWheel, Input::Wheel());
    }
}

void Pointer::press(Object* hit)
{
    // The end of the last touch may have been swallowed.
    release(nullptr);

    _event = {.position = Input::Position(), .pressPosition = Input::Position()};
    // The three targets may differ: a button inside a scroll view takes the press and the click,
    // while the view takes the drag.
    _pressTarget = Bubble<PressHandler>(hit);
    _clickTarget = Bubble<ClickHandler>(hit);
    _dragTarget = Bubble<DragHandler>(hit);
    _pressed = handlersOf<PressHandler>(_pressTarget.Get());
    send(_pressed, &PressHandler::OnPointerDown, _event);
}

void Pointer::move()
{
    if (!_dragging) {
        const auto handlers = handlersOf<DragHandler>(_dragTarget.Get());
        // From (100, 100) to (112, 116) is exactly 20 pixels and starts a drag. Without drag
        // handlers no distance does, and the click stays possible.
        const bool far = Distance(_event.pressPosition, _event.position) >= DragThreshold;
        _dragging = std::ranges::any_of(handlers, [&](auto& handler) { return far || !handler->UsesDragThreshold(); });
        if (!_dragging) {
            return;
        }
        _dragged = handlers;
        // A gesture that became a drag must not end in a click.
        _clickTarget = nullptr;
        // If the drag goes to another object, the pressed one hears its release now; otherwise its
        // press lasts until the finger lifts.
        if (_pressTarget != _dragTarget) {
            letGo();
        }
        send(_dragged, &DragHandler::OnBeginDrag, _event);
    }
    // Checked again because OnBeginDrag may have destroyed or deactivated the target.
    if (_dragTarget && _dragTarget->IsActiveInTree()) {
        send(_dragged, &DragHandler::OnDrag, _event);
    }
}

void Pointer::release(Object* hit)
{
    letGo();
    // The stored target is cleared before the handlers run; the click needs the release to bubble
    // to the same object as the press.
    const Object* clicked = std::exchange(_clickTarget, nullptr).Live();
    if (clicked && clicked == Bubble<ClickHandler>(hit)) {
        send(handlersOf<ClickHandler>(clicked), &ClickHandler::OnPointerClick, _event);
    }
    _dragging = false;
    _dragTarget = nullptr;
    send(std::exchange(_dragged, {}), &DragHandler::OnEndDrag, _event);
}

void Pointer::letGo()
{
    // Emptying the list as it is sent gives a single OnPointerUp per press, whether move or
    // release gets here first.
    send(std::exchange(_pressed, {}), &PressHandler::OnPointerUp, _event);
}

} // namespace engine::ui
