/*
 * Shows a button's state: it shrinks while pressed and changes its picture while disabled, both
 * driven by events of the `Button` it adds to its own object.
 */
#include "kit/ButtonView.h"

#include "engine/animation/Tweens.h"

namespace kit {

namespace {
constexpr float PressedScale = 0.94f;
constexpr float PressSeconds = 0.08f;
constexpr float DisabledAlpha = 0.6f;
} // namespace

ButtonView::ButtonView(Options parts) : Control(GetObject().Add<engine::ui::Button>()), Parts(parts)
{
    Control.OnPressed.Subscribe(this, &ButtonView::showPressed);
    Control.OnInteractableChanged.Subscribe(this, &ButtonView::showInteractable);
}

void ButtonView::showPressed(bool pressed)
{
    if (_gives) {
        // Ends a running tween first, so that a quick release does not compete with the press.
        _press.Kill();
        _press = engine::tween::Scale(GetObject(), pressed ? PressedScale : 1.0f, PressSeconds).OnRealTime();
    }
}

void ButtonView::showInteractable(bool interactable)
{
    // Without a disabled picture nothing changes, not even the icon's alpha.
    if (!Parts.disabled) {
        return;
    }
    engine::ui::Image& background = *Parts.background;
    if (!interactable) {
        _enabledPicture = background.GetPicture();
        background.SetPicture(Parts.disabled);
    } else if (background.GetPicture() == Parts.disabled) {
        // A picture put on while the button was disabled is kept.
        background.SetPicture(_enabledPicture);
    }
    if (Parts.icon) {
        Parts.icon->SetAlpha(interactable ? 1.0f : DisabledAlpha);
    }
}

} // namespace kit
