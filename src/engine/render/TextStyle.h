#pragma once

#include "engine/core/Color.h"

#include <cstdint>

namespace engine {

enum class TextAlign : std::uint8_t { Left, Centre, Right };
enum class TextVerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// How a text is set. Its colour is not here, as that changes without a new layout.
struct TextStyle {
    /// The outline of the game's captions and numbers.
    static constexpr float UsualOutline = 0.11f;

    /// The em, in art units.
    float size = 48.0f;
    /// Above zero, a text that overflows its box shrinks, down to this size.
    float minSize = 0.0f;
    TextAlign align = TextAlign::Centre;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// Off for what a player typed or a server sent.
    bool markup = true;
    /// In ems; 0 for none.
    float outline = 0.0f;
    Color outlineColor = Color::Hex(0x2b1b33);
    float lineSpacing = 1.0f;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
