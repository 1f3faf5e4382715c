/*
 * Looks up a key in the text table, upper-cases the result if asked to, and puts it into a UI
 * text. The constructor only stores the key; the first lookup happens in OnCreate.
 */
#include "foundation/widgets/XLabel.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/utils/TextHelper.h"

#include <cctype>

namespace foundation {

XLabel::XLabel(engine::ui::Text& text, std::string key, bool upcase)
    : _text(text), _value(std::move(key)), _isUpcase(upcase)
{
}

void XLabel::SetValue(std::string key)
{
    // Stored before the lookup, because the error message in setValue names it; after a failure
    // Value() therefore returns the new key.
    _value = std::move(key);
    setValue(TextHelper::GetTextByKey(_value));
}

void XLabel::OnCreate()
{
    engine::Guarded([this] { setValue(TextHelper::GetTextByKey(_value)); });
}

void XLabel::setValue(std::string text)
{
    if (text.empty()) {
        throw engine::InvalidOperation(fmt::format("The label '{}' has no text for '{}'", GetObject().Name(), _value));
    }
    if (_isUpcase) {
        // Works byte by byte; the unsigned parameter keeps toupper defined for bytes above 127.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    _text.SetText(text);
}

} // namespace foundation
