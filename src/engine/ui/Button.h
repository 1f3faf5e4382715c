#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

/// A rectangle that can be clicked. Its look is up to the images and texts around it.
class Button final : public Control, public PressHandler, public ClickHandler {
public:
    Event<> OnClick;
    /// The finger has come down on the button (true) or let go of it (false).
    Event<bool> OnPressed;

    bool AcceptsClicks() const override { return IsInteractable(); }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool _pressed = false;
};

} // namespace engine::ui
