#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/render/Picture.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class CanvasGroup;
}

namespace engine::ui {
class Image;
class RectTransform;
class Text;
class Toggle;
} // namespace engine::ui

namespace foundation {

/// An on/off switch or a tab, which can be locked and then answers a tap with the score that unlocks it.
class XToggle final : public engine::Component, public engine::ui::ClickHandler {
public:
    /// How far from the middle the thumb rests.
    static constexpr float ThumbTravel = 68.7f;

    struct Options {
        /// Holds the state; it is on the same object.
        engine::ui::Toggle& toggle;
        engine::ui::Image& icon;
        engine::Picture spriteOn{};
        engine::Picture spriteOff{};
        // The rest are optional.
        engine::ui::RectTransform* thumb = nullptr;
        engine::ui::Image* image = nullptr;
        engine::CanvasGroup* lockInfo = nullptr;
        engine::ui::Text* scoreToUnlock = nullptr;
    };

    explicit XToggle(Options parts);

    engine::Event<bool> OnChange;
    void RemoveAllListeners() { OnChange.Clear(); }

    bool IsOn() const { return _isOn; }
    /// A new value raises `OnChange` twice.
    void SetIsOn(bool isOn);
    bool IsLock() const { return _isLock; }
    void SetIsLock(bool isLock);
    /// Only the look of being locked.
    void LockColor(bool isLock);
    void ScoreToUnlock(int score);
    void HideInfoBeforeShow();
    /// Whether taps change the state.
    void Active(bool isActive);
    void SetThumbPos();
    void SetColor(engine::Color color);

private:
    void OnDisable() override { _isShowingLockInfo = false; }
    void OnPointerClick(const engine::ui::PointerEvent& event) override;

    void onChange(bool isOn);
    void showIcon();
    engine::Task<> showLockInfo();

    Options _parts;
    bool _isOn = false;
    bool _isLock = false;
    bool _isShowingLockInfo = false;
    engine::Tween _slide;
};

} // namespace foundation
