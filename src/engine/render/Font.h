#pragma once

#include "engine/render/Bitmap.h"

#include <array>
#include <mutex>
#include <unordered_map>

struct _TTF_Font;

namespace engine {

/// The game's typeface, with a second one behind it for the signs that it lacks. All measures are in ems. Any thread
/// may ask: a text may be laid out while the field is drawn on several.
class Font {
public:
    /// The height of capitals and digits, by which text is centred.
    static constexpr float CapHeight = 0.76f;
    static constexpr float LineHeight = 1.25f;

    /// Throws `ResourceError` when the fonts are not installed.
    Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);
    /// The white glyph, grown by `outline`, with its area measured from the pen.
    Bitmap Rasterise(char32_t code, float pixelsPerEm, float outline);

private:
    /// The face that has the sign, set to that size.
    _TTF_Font* faceFor(char32_t code, int pixelsPerEm, int outline = 0);

    struct Face {
        _TTF_Font* font = nullptr;
        int size = 0;
        int outline = 0;
    };

    void close();

    std::array<Face, 2> _faces;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
    /// Over the faces, whose size and outline each call sets, and the tables.
    std::mutex _mutex;
};

} // namespace engine
