#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One character of a text, with what the mark-up around it says.
struct Letter {
    char32_t code = 0;
    /// Times the text's size.
    float scale = 1.0f;
    std::optional<Color> color;
};

/// Decodes UTF-8 into `letters`; a bad byte becomes the replacement character. With `markup` it follows
/// `<color=#rrggbb>` (or a name), `<size=40>` (or `120%`, `+4`, `-4`; `size` is the text's own) and `<br>`, and drops
/// `<b>`, `<i>` and `<u>`. Anything else in angle brackets is text.
void ParseRichText(std::string_view text, bool markup, float size, std::vector<Letter>& letters);

void AppendUtf8(std::string& text, char32_t code);

} // namespace engine
