#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace foundation {

class XButtonScaler;

/// The game's button: it can be switched off or locked by a tutorial, clicks audibly, and may swap between two images.
class XButton final : public engine::Component, public engine::ui::ClickHandler {
public:
    /// All are optional.
    struct Options {
        engine::ui::Image* image = nullptr;
        /// Each click swaps which of this and `image` shows.
        engine::ui::Image* otherImage = nullptr;
        /// Empty for the usual click.
        std::string audioId{};
        /// Mirrors whether the button is enabled.
        engine::ui::Button* button = nullptr;
        engine::ui::Text* text = nullptr;
        XButtonScaler* scaler = nullptr;
        engine::ui::Image* icon = nullptr;
    };

    XButton() = default;
    explicit XButton(Options parts) : _parts(std::move(parts)) {}

    engine::Event<XButton&> OnClicked;
    void RemoveAllListeners() { OnClicked.Clear(); }

    bool Enable() const { return _isEnable; }
    /// Whether clicks are accepted; not the component's own `SetEnabled`.
    void SetEnable(bool enable);
    void SetIsTutorial(bool locked);
    bool SoundEnable() const { return _isSoundEnable; }
    void SetSoundEnable(bool enable) { _isSoundEnable = enable; }
    void SetAudioId(std::string audioId) { _parts.audioId = std::move(audioId); }

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void SetColor(engine::Color color);
    void SetColorIcon(engine::Color color);
    engine::ui::Image* Image() const { return _parts.image; }
    engine::ui::Image* Icon() const { return _parts.icon; }
    void SetOtherImage(engine::ui::Image& image) { _parts.otherImage = &image; }

    bool AcceptsClicks() const override { return _isEnable && !_isTutorial; }

private:
    void OnPointerClick(const engine::ui::PointerEvent& event) override;

    Options _parts;
    bool _isEnable = true;
    bool _isSoundEnable = true;
    std::string _text;
    bool _isOriginaImage = true;
    bool _isTutorial = false;
};

} // namespace foundation
