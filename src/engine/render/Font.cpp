/*
 * Measures single characters and draws them to bitmaps with SDL_ttf, taking from a second font
 * what the first lacks. Both fonts are opened once, and `faceFor` switches the chosen one to the
 * size and outline needed. That setting is shared state, so measuring and drawing hold `_mutex`
 * while they use a face. Lengths are given in ems, for callers to scale.
 */
#include "engine/render/Font.h"

#include "engine/core/Error.h"
#include "engine/core/ScopeExit.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

namespace engine {

namespace {

// In order of preference, one for each entry of `_faces`.
constexpr std::array FontFiles{"/usr/share/fonts/truetype/rocknroll/RocknRollOne-Regular.ttf",
                               "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
/// The library measures in whole pixels, so it is asked about very large text.
constexpr int MeasuringSize = 1000;
/// Small glyphs are drawn at about this size and averaged down, which allows outlines of a fraction of a pixel.
constexpr float SupersampledSize = 96.0f;
constexpr int MostSupersampling = 6;

} // namespace

Font::Font()
{
    if (TTF_Init() != 0) {
        throw ResourceError(fmt::format("Fonts cannot be read: {}", TTF_GetError()));
    }
    for (std::size_t i = 0; i < _faces.size(); ++i) {
        _faces[i] = {TTF_OpenFont(FontFiles[i], MeasuringSize), MeasuringSize};
        if (!_faces[i].font) {
            // A constructor that throws runs no destructor, so what is already open is released
            // here.
            close();
            throw ResourceError(fmt::format("The font '{}' is missing or unreadable", FontFiles[i]));
        }
        // Hinting would fit outlines to the pixel grid of one size, and measures taken at 1000
        // would not hold at others.
        TTF_SetFontHinting(_faces[i].font, TTF_HINTING_NONE);
    }
}

Font::~Font()
{
    close();
}

void Font::close()
{
    for (const Face& face : _faces) {
        // The fonts must be closed before the library shuts down.
        TTF_CloseFont(face.font);
    }
    TTF_Quit();
}

TTF_Font* Font::faceFor(char32_t code, int pixelsPerEm, int outline)
{
    // The caller must hold `_mutex`, and the face keeps this setup only until the next call. The
    // second font is used without asking whether it has the character.
    Face& face = _faces[TTF_GlyphIsProvided32(_faces[0].font, code) ? 0 : 1];
    const bool outlineChanges = std::exchange(face.outline, outline) != outline;
    if (outlineChanges) {
        TTF_SetFontOutline(face.font, outline);
    }
    // Setting a size discards the library's cached glyphs, so it is done only on a change.
    if (std::exchange(face.size, pixelsPerEm) != pixelsPerEm) {
        TTF_SetFontSize(face.font, pixelsPerEm);
    }
    return face.font;
}

float Font::Advance(char32_t code)
{
    const std::lock_guard lock(_mutex);
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew) {
        // Stays zero if the character cannot be measured, and that is cached too. An advance of
        // 600 becomes 0.6 em.
        int advance = 0;
        TTF_GlyphMetrics32(faceFor(code, MeasuringSize), code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = float(advance) / MeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right)
{
    if (left > U'~' || right > U'~') {
        return 0.0f;
    }
    const std::lock_guard lock(_mutex);
    // The left character fills the upper 32 bits, so AV and VA are separate entries.
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t(left) << 32 | right);
    if (isNew) {
        entry->second =
            float(TTF_GetFontKerningSizeGlyphs32(faceFor(left, MeasuringSize), left, right)) / MeasuringSize;
    }
    return entry->second;
}

Bitmap Font::Rasterise(char32_t code, float pixelsPerEm, float outline)
{
    // At 30 pixels to an em, 96 / 30 rounds up to 4 samples and a size of 120. At 12 it would be
    // 8, held to 6.
    const int samples = std::clamp(CeilToInt(SupersampledSize / pixelsPerEm), 1, MostSupersampling);
    const int size = std::max(RoundToInt(pixelsPerEm * float(samples)), 1);
    const int grown = RoundToInt(outline * float(size));
    const std::lock_guard lock(_mutex);

    int left = 0;
    int top = 0;
    // Measured without `grown`, which the pen below adds itself: a glyph reaching 3 left with an
    // outline of 6 puts the pen at 9.
    TTF_Font* face = faceFor(code, size);
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
    // The surface begins at the pen and the ascent unless the glyph reaches beyond them.
    const Vec2 pen{grown - std::min(left, 0), grown + std::max(TTF_FontAscent(face), top)};
    SDL_Surface* surface = TTF_RenderGlyph32_Shaded(faceFor(code, size, grown), code, {255, 255, 255, 255}, {});
    if (!surface) {
        return {};
    }
    const ScopeExit release([surface] { SDL_FreeSurface(surface); });

    // A clear pixel all round softens the edges of the quad.
    Bitmap bitmap((surface->w + samples - 1) / samples + 2, (surface->h + samples - 1) / samples + 2);
    // Sums reach 36 * 255, too much for a byte.
    std::vector<int> coverage(bitmap.pixels.size());
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        // The added row and column step over the clear border.
        int* sums = &coverage[(y / samples + 1) * bitmap.width + 1];
        for (int x = 0; x < surface->w; ++x) {
            sums[x / samples] += row[x];
        }
    }
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // Cells that the surface only partly fills are still divided by the full count, so they
        // fade correctly at the edge.
        bitmap.pixels[i] = {255, 255, 255, std::uint8_t(coverage[i] / (samples * samples))};
    }
    // The area is relative to the pen, in ems with y up. Moving out by `samples` accounts for the
    // clear pixel.
    const Vec2 topLeft = Vec2{-pen.x - float(samples), pen.y + float(samples)} / float(size);
    const Vec2 extent = Vec2{bitmap.width, bitmap.height} * float(samples) / float(size);
    bitmap.area = {{topLeft.x, topLeft.y - extent.y}, {topLeft.x + extent.x, topLeft.y}};
    return bitmap;
}

} // namespace engine
