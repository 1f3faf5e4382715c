/*
 * Passes a button's state on to whichever optional parts it was given, and turns an accepted click
 * into an event, a sound and an image swap. Switching off and tutorial locking are separate flags,
 * and a click counts only when the button is enabled and not locked.
 */
#include "foundation/widgets/XButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/widgets/XButtonScaler.h"

namespace foundation {

void XButton::SetEnable(bool enable)
{
    _isEnable = enable;
    // Without a button part only the flag changes; the scaler and the sound setting stay as they
    // were.
    if (!_parts.button) {
        return;
    }
    _parts.button->SetInteractable(enable);
    if (_parts.scaler) {
        _parts.scaler->HasEffect(enable);
    }
    // Overwrites an earlier SetSoundEnable, so a button that is to be enabled but silent needs
    // that call afterwards.
    _isSoundEnable = enable;
}

void XButton::SetIsTutorial(bool locked)
{
    _isTutorial = locked;
    if (!_parts.button) {
        return;
    }
    _parts.button->SetInteractable(!locked);
    if (_parts.scaler) {
        _parts.scaler->SetEnabled(!locked);
    }
    _isSoundEnable = !locked;
}

void XButton::SetText(std::string text)
{
    _text = std::move(text);
    if (_parts.text) {
        _parts.text->SetText(_text);
    }
}

void XButton::SetColor(engine::Color color)
{
    if (_parts.image) {
        _parts.image->SetColor(color);
    }
}

void XButton::SetColorIcon(engine::Color color)
{
    if (_parts.icon) {
        _parts.icon->SetColor(color);
    }
}

void XButton::OnPointerClick(const engine::ui::PointerEvent& /*event*/)
{
    if (!AcceptsClicks()) {
        return;
    }
    OnClicked.Raise(*this);
    if (_isSoundEnable) {
        G::AudioPlayer().PlaySound(_parts.audioId.empty() ? C::AudioIds::Sound::ButtonClick : _parts.audioId.c_str());
    }
    if (_parts.otherImage) {
        // The flag starts true, so the first click hides image and shows otherImage, and the
        // second click reverses that.
        _isOriginaImage = !_isOriginaImage;
        if (_parts.image) {
            _parts.image->SetEnabled(_isOriginaImage);
        }
        _parts.otherImage->SetEnabled(!_isOriginaImage);
    }
}

} // namespace foundation
