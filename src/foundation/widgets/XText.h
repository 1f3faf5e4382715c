/*
 * Declares a component that wraps one UI text by reference, so the text must outlive its use here.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace engine::ui {
class Text;
}

namespace foundation {

/// A text that a screen sets.
class XText final : public engine::Component {
public:
    explicit XText(engine::ui::Text& text);

    // The string read at construction or last given to SetValue; changes made directly through
    // Text() do not show here.
    const std::string& Value() const { return _value; }
    void SetValue(std::string_view value);
    void SetColor(engine::Color color);
    engine::ui::Text& Text() const { return _text; }

private:
    engine::ui::Text& _text;
    std::string _value;
};

} // namespace foundation
