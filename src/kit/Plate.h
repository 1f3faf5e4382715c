#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kit {

/// The parts of a thing with a text on it: a dialog, ribbon, pill, badge or tag. As a `Parent` it is the thing itself.
class Plate final : public engine::Component {
public:
    Plate(engine::ui::Image& background, engine::ui::Text& text, engine::ui::Image* icon = nullptr)
        : Background(background), Text(text), Icon(icon)
    {
    }

    engine::ui::Image& Background;
    engine::ui::Text& Text;
    /// Only a pill has one.
    engine::ui::Image* const Icon;
};

} // namespace kit
