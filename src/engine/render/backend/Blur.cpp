#include "engine/render/backend/Blur.h"

namespace engine {

namespace {
constexpr int SmallWidth = Blur::Width / 2;
constexpr int SmallHeight = Blur::Height / 2;
} // namespace

Blur::Blur(SDL_Renderer& renderer)
    : _renderer(renderer), _large(CreateTexture(renderer, SDL_TEXTUREACCESS_TARGET, Width, Height))
{
    for (auto& texture : _small) {
        texture = CreateTexture(renderer, SDL_TEXTUREACCESS_TARGET, SmallWidth, SmallHeight);
    }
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
    for (const int distance : {2, 1, 1}) {
        smear(distance, 0);
        smear(0, distance);
    }
    // Growing in two steps hides the diamonds of linear filtering.
    copy(*_small[0], _large.get());
    SDL_SetRenderTarget(&_renderer, _target);
}

void Blur::Show(const SDL_FRect& destination)
{
    copy(*_large, SDL_GetRenderTarget(&_renderer), &destination);
}

void Blur::smear(int x, int y)
{
    SDL_Texture* source = _small[0].get();
    copy(*source, _small[1].get());
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    // A third and then a quarter weigh the three 1:2:1.
    for (const auto& [side, alpha] : {std::pair{-1, 85}, std::pair{1, 64}}) {
        const SDL_Rect shifted{x * side, y * side, SmallWidth, SmallHeight};
        SDL_SetTextureAlphaMod(source, Uint8(alpha));
        SDL_RenderCopy(&_renderer, source, nullptr, &shifted);
    }
    std::swap(_small[0], _small[1]);
}

void Blur::copy(SDL_Texture& from, SDL_Texture* to, const SDL_FRect* destination)
{
    SDL_SetRenderTarget(&_renderer, to);
    SDL_SetTextureBlendMode(&from, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(&from, 255);
    SDL_RenderCopyF(&_renderer, &from, nullptr, destination);
}

} // namespace engine
