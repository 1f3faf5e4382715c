/*
 * Mirrors an engine toggle in an icon, a sliding thumb and an event. Changes from the engine
 * toggle and from SetIsOn both arrive in onChange, which updates the look before it tells the
 * listeners. Locking disables the engine toggle, and a tap then runs a coroutine that fades a
 * notice in and out.
 */
#include "foundation/widgets/XToggle.h"

#include "engine/render/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tweens.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"

namespace foundation {

using namespace engine;

namespace {
constexpr float LockedAlpha = 0.7f;
constexpr float SlideSeconds = 0.3f;
constexpr float NoticeFadeSeconds = 0.25f;
constexpr float NoticeSeconds = 1.0f;
} // namespace

// Draws the icon but leaves the thumb where it is; the thumb first moves on a change or a call to
// SetThumbPos.
XToggle::XToggle(Options parts) : _parts(parts), _isOn(parts.toggle.IsOn())
{
    _parts.toggle.OnValueChanged.Subscribe(this, &XToggle::onChange);
    showIcon();
}

void XToggle::SetIsOn(bool isOn)
{
    // Stores the value before any event goes out, so a listener that sets the same value again
    // ends here instead of recursing.
    if (std::exchange(_isOn, isOn) != isOn) {
        _parts.toggle.SetOn(isOn);
        onChange(isOn);
    }
}

void XToggle::SetIsLock(bool isLock)
{
    _isLock = isLock;
    LockColor(isLock);
    Active(!isLock);
}

void XToggle::LockColor(bool isLock)
{
    _parts.icon.SetColor(White.WithAlpha(isLock ? LockedAlpha : 1.0f));
}

void XToggle::ScoreToUnlock(int score)
{
    if (_parts.scoreToUnlock) {
        _parts.scoreToUnlock->SetText(std::to_string(score));
    }
}

void XToggle::HideInfoBeforeShow()
{
    if (_parts.lockInfo) {
        _parts.lockInfo->SetAlpha(0.0f);
        _parts.lockInfo->GetObject().SetActive(false);
    }
}

void XToggle::Active(bool isActive)
{
    _parts.toggle.SetEnabled(isActive);
}

void XToggle::SetThumbPos()
{
    if (_parts.thumb) {
        // Stops a slide still under way, or two tweens would pull the thumb in different
        // directions.
        _slide.Kill();
        // Real time: switches are also on the pause screen.
        _slide = tween::AnchorMoveX(*_parts.thumb, _isOn ? ThumbTravel : -ThumbTravel, SlideSeconds).OnRealTime();
    }
}

void XToggle::SetColor(Color color)
{
    if (_parts.image) {
        _parts.image->SetColor(color);
    }
}

void XToggle::OnPointerClick(const ui::PointerEvent& /*event*/)
{
    // A tap while the notice is up dismisses it instead of starting a second one.
    if (_isLock && _isShowingLockInfo) {
        _isShowingLockInfo = false;
        HideInfoBeforeShow();
    } else if (_isLock && _parts.lockInfo) {
        StartRoutine(showLockInfo());
    }
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::ButtonClick);
}

void XToggle::onChange(bool isOn)
{
    _isOn = isOn;
    showIcon();
    SetThumbPos();
    OnChange.Raise(isOn);
}

void XToggle::showIcon()
{
    _parts.icon.SetPicture(_isOn ? _parts.spriteOn : _parts.spriteOff);
    if (_isOn) {
        // Full white also undoes the dimming from LockColor; switching off leaves the colour as it
        // is.
        _parts.icon.SetColor(White);
    }
}

// Needs lockInfo, which the caller tests. The flag stays up for 1.25 seconds unless cleared
// sooner: 1 second that includes the 0.25 second fade in, then 0.25 for the fade out.
Task<> XToggle::showLockInfo()
{
    CanvasGroup& notice = *_parts.lockInfo;
    _isShowingLockInfo = true;
    // Resets the alpha to 0, so that the fade in starts from nothing.
    HideInfoBeforeShow();
    notice.GetObject().SetActive(true);
    tween::Fade(notice, 1.0f, NoticeFadeSeconds).OnRealTime();
    co_await RealSeconds(NoticeSeconds);
    tween::Fade(notice, 0.0f, NoticeFadeSeconds).OnRealTime();
    co_await RealSeconds(NoticeFadeSeconds);
    _isShowingLockInfo = false;
}

} // namespace foundation
