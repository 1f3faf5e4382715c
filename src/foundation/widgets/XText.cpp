/*
 * Sets a UI text and keeps a copy of its string, which starts as whatever the text already holds.
 */
#include "foundation/widgets/XText.h"

#include "engine/ui/Text.h"

namespace foundation {

XText::XText(engine::ui::Text& text) : _text(text), _value(text.GetText()) {}

void XText::SetValue(std::string_view value)
{
    _value = value;
    _text.SetText(_value);
}

void XText::SetColor(engine::Color color)
{
    _text.SetColor(color);
}

} // namespace foundation
