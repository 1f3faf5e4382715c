#include "engine/render/backend/Sdl.h"

#include <SDL.h>
#include <fmt/core.h>
#include <stdexcept>

namespace engine {

SdlVideo::SdlVideo() : _running(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}

SdlVideo::~SdlVideo()
{
    if (_running) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool IsSoftwareRequested()
{
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return chosen && std::string_view(chosen) == "software";
}

void ThrowSdlError(std::string_view failure)
{
    throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

SdlPointer<SDL_Texture> CreateTexture(SDL_Renderer& renderer, SDL_TextureAccess access, int width, int height)
{
    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture) {
        ThrowSdlError(fmt::format("A texture of {}x{} pixels cannot be made", width, height));
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SdlPointer<SDL_Surface> SurfaceOver(Bitmap& bitmap)
{
    return SdlPointer<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                                      32, bitmap.width * int(sizeof(Pixel)),
                                                                      SDL_PIXELFORMAT_RGBA32));
}

} // namespace engine
