/*
 * Turns a picture's SVG into pixels and reworks bitmaps for use as textures: cropped with a
 * repeated border, whitened, or with colour multiplied by alpha. The functions share no state.
 * Cropping has to move `area` along with the pixels, since it tells which part of the picture they
 * cover.
 */
#include "engine/render/backend/Rasterise.h"

#include "engine/core/Error.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/backend/Sdl.h"

#include <SDL_image.h>
#include <fmt/core.h>

namespace engine {

Bitmap RasterisePicture(const PictureSource& source, float density)
{
    // Each side is rounded by itself and is at least 1: a frame of 20 by 0.3 art units at density
    // 1 gives 20x1 pixels.
    const Vec2 size = glm::max(glm::round(source.frame.Size() * density), 1.0f);
    Bitmap bitmap(int(size.x), int(size.y));
    bitmap.area = source.frame;

    const std::string svg = source.ToSvg(bitmap.width, bitmap.height);
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    const SdlPointer<SDL_Surface> surface(IMG_LoadSVG_RW(stream));
    // The stream reads `svg` in place and the loader leaves it open, so it is closed here, before
    // the throw below can skip it.
    SDL_RWclose(stream);
    if (!surface || surface->w != bitmap.width || surface->h != bitmap.height) {
        throw ResourceError(fmt::format("The picture '{}' cannot be drawn: {}", source.name, SDL_GetError()));
    }
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * int(sizeof(Pixel)));
    return bitmap;
}

Bitmap TrimmedAndPadded(const Bitmap& bitmap)
{
    int left = bitmap.width;
    int right = -1;
    int top = bitmap.height;
    int bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        int first = 0;
        while (first < bitmap.width && bitmap.At(first, y).a == 0) {
            ++first;
        }
        if (first == bitmap.width) {
            continue;
        }
        int last = bitmap.width - 1;
        while (bitmap.At(last, y).a == 0) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (bottom < 0) {
        return {};
    }
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // `right + 2` is one past the clear margin: with colour in columns 3 to 5 of 10, `left` is 2
    // and the width 7 - 2 = 5.
    const int width = std::min(right + 2, bitmap.width) - left;
    const int height = std::min(bottom + 2, bitmap.height) - top;

    Bitmap padded(width + 2, height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const Pixel* row = &bitmap.pixels[(top + std::clamp(y - 1, 0, height - 1)) * bitmap.width + left];
        std::copy_n(row, width, &padded.At(1, y));
        padded.At(0, y) = row[0];
        padded.At(width + 1, y) = row[width - 1];
    }
    const Vec2 pixel = bitmap.area.Size() / Vec2{bitmap.width, bitmap.height};
    // Rows count downwards but `area` upwards, so the minimum rises by the rows cut off below: 10
    // - 2 - 5 = 3 for `top` 2 and `height` 5.
    padded.area.min = bitmap.area.min + Vec2{left, bitmap.height - top - height} * pixel;
    padded.area.max = padded.area.min + Vec2{width, height} * pixel;
    return padded;
}

void Whiten(Bitmap& bitmap)
{
    for (Pixel& pixel : bitmap.pixels) {
        pixel = {255, 255, 255, pixel.a};
    }
}

void Premultiply(Bitmap& bitmap)
{
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a < 255) {
            // Adding 127 rounds to nearest: 3 at alpha 128 gives 511 / 255 = 2, not 1.
            const auto scaled = [&](int channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
}

} // namespace engine
