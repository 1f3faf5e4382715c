#pragma once

#include "engine/core/Color.h"

#include <cstdint>

namespace engine {

enum class Blend : std::uint8_t { Normal, Add };

/// How a picture is put on the canvas.
struct Paint {
    /// Multiplies the picture's colours.
    Color color;
    Blend blend = Blend::Normal;
    /// Only the picture's shape, filled with the colour: the flash of a hit.
    bool silhouette = false;
    /// Only its alpha changes while all else below a dialog stands still, as a glow that pulses there: the pictures
    /// kept below the dialog are kept without it and with it whole, and mixed by its alpha.
    bool pulses = false;
};

/// How much of a picture's frame shows.
struct Fill {
    /// The radial ones sweep about the middle of the frame.
    enum Method : std::uint8_t { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    Method method = FromLeft;
    float amount = 1.0f;
    /// Where a radial fill begins; 90 is the top.
    float startDegrees = 90.0f;
};

/// The edges of a nine-slice picture that do not stretch, in art units from its frame.
struct Borders {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    static constexpr Borders All(float width) { return {width, width, width, width}; }
    bool operator==(const Borders&) const = default;
};

} // namespace engine
