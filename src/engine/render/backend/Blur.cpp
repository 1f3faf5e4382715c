#include "engine/render/backend/Blur.h"

#include <cstring>
#include <vector>

namespace engine {

namespace {

constexpr int SmallWidth = Blur::Width / 2;
constexpr int SmallHeight = Blur::Height / 2;
constexpr int Channels = 4;
constexpr int Pitch = SmallWidth * Channels;
/// The distances of the smears, each made across and then down.
constexpr std::array SmearDistances{2, 1, 1};
/// A third and then a quarter weigh the three 1:2:1: the neighbour after, then the one before.
constexpr std::array<std::pair<int, int>, 2> SmearSides{std::pair{-1, 85}, std::pair{1, 64}};

/// Four floats, or four ints, worked on at once: a pixel's channels, each summed in the same steps as on its own.
using Floats = float __attribute__((vector_size(16)));
using Ints = int __attribute__((vector_size(16)));
using Bytes = Uint8 __attribute__((vector_size(4)));

/// For a neighbour of each alpha, on either side: what its channels weigh, and what the pixel keeps of its own.
struct SmearWeights {
    std::array<std::array<Floats, 256>, SmearSides.size()> taken{};
    std::array<std::array<Floats, 256>, SmearSides.size()> kept{};

    SmearWeights()
    {
        for (std::size_t side = 0; side < SmearSides.size(); ++side) {
            const float coverage = float(SmearSides[side].second) / 255.0f;
            for (int alpha = 0; alpha < 256; ++alpha) {
                // The colour is laid on as far as its alpha covers; the alpha by the coverage alone.
                const float weight = coverage * float(alpha) / 255.0f;
                taken[side][alpha] = Floats{weight, weight, weight, coverage};
                kept[side][alpha] = Floats{} + (1.0f - weight);
            }
        }
    }
};

Floats loadPixel(const Uint8* pixel)
{
    Bytes bytes;
    std::memcpy(&bytes, pixel, sizeof bytes);
    return __builtin_convertvector(__builtin_convertvector(bytes, Ints), Floats);
}

/// Rounded half up, as `std::lround` rounds what is not negative.
void storePixel(Floats mixed, Uint8* pixel)
{
    mixed = mixed < Floats{} ? Floats{} : mixed;
    mixed = mixed > Floats{} + 255.0f ? Floats{} + 255.0f : mixed;
    const Ints whole = __builtin_convertvector(mixed, Ints);
    const Ints rounded = whole - Ints(mixed - __builtin_convertvector(whole, Floats) >= 0.5f);
    const Bytes bytes = __builtin_convertvector(rounded, Bytes);
    std::memcpy(pixel, &bytes, sizeof bytes);
}

/// One smear of RGBA pixels into `out`, blended as the renderer blends the shifted copies of `smear`: the neighbour
/// after first, then the one before.
void smearPixels(const std::vector<Uint8>& in, std::vector<Uint8>& out, int dx, int dy)
{
    static_assert(SmearSides[0].first == -1 && SmearSides[1].first == 1);
    static const SmearWeights weights;
    const std::ptrdiff_t step = dy * Pitch + dx * Channels;
    for (int y = 0; y < SmallHeight; ++y) {
        for (int x = 0; x < SmallWidth; ++x) {
            const std::size_t at = std::size_t(y * Pitch + x * Channels);
            const Uint8* own = &in[at];
            Floats mixed = loadPixel(own);
            const auto mix = [&](std::size_t side, const Uint8* from) {
                mixed = loadPixel(from) * weights.taken[side][from[3]] + mixed * weights.kept[side][from[3]];
            };
            if (x + dx < SmallWidth && y + dy < SmallHeight) {
                mix(0, own + step);
            }
            if (x - dx >= 0 && y - dy >= 0) {
                mix(1, own - step);
            }
            storePixel(mixed, &out[at]);
        }
    }
}

} // namespace

Blur::Blur(SDL_Renderer& renderer) : _renderer(renderer), _large(CreateTarget(renderer, Width, Height))
{
    for (auto& texture : _small) {
        texture = CreateTarget(renderer, SmallWidth, SmallHeight);
    }
    SDL_RendererInfo info{};
    _isSoftware = SDL_GetRendererInfo(&renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}

void Blur::Begin()
{
    _target = SDL_GetRenderTarget(&_renderer);
    SDL_SetRenderTarget(&_renderer, _large.get());
    SDL_RenderClear(&_renderer);
}

void Blur::Soften()
{
    copy(*_large, _small[0].get());
    if (!_isSoftware || !smearOnProcessor()) {
        for (const int distance : SmearDistances) {
            smear(distance, 0);
            smear(0, distance);
        }
    }
    // Growing in two steps hides the diamonds of linear filtering.
    copy(*_small[0], _large.get());
    SDL_SetRenderTarget(&_renderer, _target);
}

void Blur::Show(const SDL_FRect& destination, Uint8 opacity)
{
    if (opacity == SDL_ALPHA_OPAQUE) {
        copy(*_large, SDL_GetRenderTarget(&_renderer), &destination);
        return;
    }
    SDL_SetTextureBlendMode(_large.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(_large.get(), opacity);
    SDL_RenderCopyF(&_renderer, _large.get(), nullptr, &destination);
    SDL_SetTextureAlphaMod(_large.get(), SDL_ALPHA_OPAQUE);
}

void Blur::smear(int x, int y)
{
    SDL_Texture* source = _small[0].get();
    copy(*source, _small[1].get());
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    for (const auto& [side, alpha] : SmearSides) {
        const SDL_Rect shifted{x * side, y * side, SmallWidth, SmallHeight};
        SDL_SetTextureAlphaMod(source, Uint8(alpha));
        SDL_RenderCopy(&_renderer, source, nullptr, &shifted);
    }
    std::swap(_small[0], _small[1]);
}

bool Blur::smearOnProcessor()
{
    std::vector<Uint8> pixels(std::size_t(Pitch * SmallHeight));
    std::vector<Uint8> smeared(pixels.size());
    SDL_SetRenderTarget(&_renderer, _small[0].get());
    // In the fast layout too: the smears mix the colours alike, whatever their order, and alpha is last.
    if (SDL_RenderReadPixels(&_renderer, nullptr, FastLayout, pixels.data(), Pitch) != 0) {
        return false;
    }
    for (const int distance : SmearDistances) {
        smearPixels(pixels, smeared, distance, 0);
        smearPixels(smeared, pixels, 0, distance);
    }
    return SDL_UpdateTexture(_small[0].get(), nullptr, pixels.data(), Pitch) == 0;
}

void Blur::copy(SDL_Texture& from, SDL_Texture* to, const SDL_FRect* destination)
{
    SDL_SetRenderTarget(&_renderer, to);
    SDL_SetTextureBlendMode(&from, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(&from, 255);
    SDL_RenderCopyF(&_renderer, &from, nullptr, destination);
}

} // namespace engine
