/*
 * Turns pointer events into the button's own: a release is announced only after an announced
 * press, even if interactability was lost in between.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerDown(const PointerEvent& /*event*/)
{
    _pressed = IsInteractable();
    if (_pressed) {
        OnPressed.Raise(true);
    }
}

void Button::OnPointerUp(const PointerEvent& /*event*/)
{
    if (std::exchange(_pressed, false)) {
        OnPressed.Raise(false);
    }
}

void Button::OnPointerClick(const PointerEvent& /*event*/)
{
    if (IsInteractable()) {
        OnClick.Raise();
    }
}

} // namespace engine::ui
