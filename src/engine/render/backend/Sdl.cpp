/*
 * Wraps SDL's video start-up, error reporting and the making of textures and surfaces, with
 * ownership held in smart pointers. The three public texture makers differ only in pixel layout
 * and access, and share one helper that throws on failure and sets smooth scaling.
 */
#include "engine/render/backend/Sdl.h"

#include <SDL.h>
#include <fmt/core.h>
#include <stdexcept>

namespace engine {

SdlVideo::SdlVideo() : _running(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}

SdlVideo::~SdlVideo()
{
    // SDL counts the starts of a subsystem, so only a start that succeeded may be matched by a
    // quit.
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
    // SDL keeps just the latest message of a thread, so this has to be called before another SDL
    // call can replace it.
    throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

namespace {

SdlPointer<SDL_Texture> createTexture(SDL_Renderer& renderer, Uint32 format, SDL_TextureAccess access, int width,
                                      int height)
{
    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(&renderer, format, access, width, height));
    if (!texture) {
        ThrowSdlError(fmt::format("A texture of {}x{} pixels cannot be made", width, height));
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace

SdlPointer<SDL_Texture> CreateTexture(SDL_Renderer& renderer, SDL_TextureAccess access, int width, int height)
{
    return createTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
}

SdlPointer<SDL_Texture> CreateTarget(SDL_Renderer& renderer, int width, int height)
{
    return createTexture(renderer, FastLayout, SDL_TEXTUREACCESS_TARGET, width, height);
}

SdlPointer<SDL_Texture> CreateFastTexture(SDL_Renderer& renderer, int width, int height)
{
    return createTexture(renderer, FastLayout, SDL_TEXTUREACCESS_STATIC, width, height);
}

SdlPointer<SDL_Surface> SurfaceOver(Bitmap& bitmap)
{
    // Nothing is copied: the bitmap has to outlive the surface and its pixels must not be
    // reallocated meanwhile. Freeing the surface leaves them alone. The result is null when SDL
    // cannot make it.
    return SdlPointer<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                                      32, bitmap.width * int(sizeof(Pixel)),
                                                                      SDL_PIXELFORMAT_RGBA32));
}

} // namespace engine
