#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kit {

/// The parts of a themed button, and its look: it gives under the finger, and greys while it is not interactable.
class ButtonView final : public engine::Component {
public:
    /// Whatever the button does not have is null.
    struct Options {
        engine::ui::Image* background = nullptr;
        engine::ui::Text* caption = nullptr;
        engine::ui::Image* icon = nullptr;
        engine::ui::Text* price = nullptr;
        /// Shows that a tab is the chosen one.
        engine::ui::Image* highlight = nullptr;
        /// What the background shows while the button is not interactable; without it the look stays.
        engine::Picture disabled{};
    };

    explicit ButtonView(Options parts);

    engine::ui::Button& Control;
    const Options Parts;

    /// Off where something else animates the press.
    void SetGives(bool gives) { _gives = gives; }

private:
    void showPressed(bool pressed);
    void showInteractable(bool interactable);

    bool _gives = true;
    engine::Picture _enabledPicture;
    engine::Tween _press;
};

} // namespace kit
