#include "engine/render/backend/Blur.h"

#include <cmath>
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

/// One smear of RGBA pixels into `out`, blended as the renderer blends the shifted copies of `smear`.
void smearPixels(const std::vector<Uint8>& in, std::vector<Uint8>& out, int dx, int dy)
{
    for (int y = 0; y < SmallHeight; ++y) {
        for (int x = 0; x < SmallWidth; ++x) {
            const Uint8* own = &in[std::size_t(y * Pitch + x * Channels)];
            std::array<float, Channels> mixed{float(own[0]), float(own[1]), float(own[2]), float(own[3])};
            for (const auto& [side, alpha] : SmearSides) {
                const int fromX = x - side * dx;
                const int fromY = y - side * dy;
                if (fromX < 0 || fromX >= SmallWidth || fromY < 0 || fromY >= SmallHeight) {
                    continue;
                }
                const Uint8* from = &in[std::size_t(fromY * Pitch + fromX * Channels)];
                const float coverage = float(alpha) / 255.0f;
                const float weight = coverage * float(from[3]) / 255.0f;
                for (int channel = 0; channel < 3; ++channel) {
                    mixed[channel] = float(from[channel]) * weight + mixed[channel] * (1.0f - weight);
                }
                mixed[3] = float(from[3]) * coverage + mixed[3] * (1.0f - weight);
            }
            Uint8* target = &out[std::size_t(y * Pitch + x * Channels)];
            for (int channel = 0; channel < Channels; ++channel) {
                target[channel] = Uint8(std::lround(std::clamp(mixed[channel], 0.0f, 255.0f)));
            }
        }
    }
}

} // namespace

Blur::Blur(SDL_Renderer& renderer)
    : _renderer(renderer), _large(CreateTexture(renderer, SDL_TEXTUREACCESS_TARGET, Width, Height))
{
    for (auto& texture : _small) {
        texture = CreateTexture(renderer, SDL_TEXTUREACCESS_TARGET, SmallWidth, SmallHeight);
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
    if (SDL_RenderReadPixels(&_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), Pitch) != 0) {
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
