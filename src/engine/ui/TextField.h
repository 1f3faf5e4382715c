#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class Image;

/// A box to type in. A tap gives it the focus; a press elsewhere, or Enter in a single line, takes it away. Typing
/// goes on at the end, which is kept in view.
class TextField final : public Control, public ClickHandler {
public:
    struct Options {
        Text* text = nullptr;
        /// Shown while the field is empty.
        Text* placeholder = nullptr;
        /// In characters.
        std::size_t maxLength = 1000;
        bool multiline = false;
    };

    explicit TextField(Options options);

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& Value() const { return _options.text->GetText(); }
    void SetValue(std::string_view value);
    bool HasFocus() const { return _focused; }
    void SetFocus(bool focused);

    bool AcceptsClicks() const override { return IsInteractable(); }

private:
    void Update() override;
    void OnDisable() override { SetFocus(false); }
    void OnPointerClick(const PointerEvent& /*event*/) override { SetFocus(IsInteractable()); }

    void type();
    void show();

    Options _options;
    TextStyle _style;
    Image& _caret;
    bool _focused = false;
    float _blinkStart = 0.0f;
};

} // namespace engine::ui
