#pragma once

#include "engine/render/Bitmap.h"

#include <SDL_error.h>
#include <SDL_hints.h>
#include <SDL_render.h>
#include <memory>
#include <string_view>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Keeps SDL's video running for as long as it lives, if it could be started.
class SdlVideo {
public:
    SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo();

    bool IsRunning() const { return _running; }

private:
    bool _running = false;
};

/// SDL_RENDER_DRIVER asks for drawing without OpenGL.
bool IsSoftwareRequested();

/// Throws `std::runtime_error` with SDL's reason.
[[noreturn]] void ThrowSdlError(std::string_view failure);

template <class T>
T& SdlRequire(T* made, std::string_view failure)
{
    if (!made) {
        ThrowSdlError(failure);
    }
    return *made;
}

/// Smoothly scaled, and laid out like a `Bitmap`.
SdlPointer<SDL_Texture> CreateTexture(SDL_Renderer& renderer, SDL_TextureAccess access, int width, int height);
/// Blue, green, red and alpha, a byte each: the layout that SDL's software renderer draws tinted and faded pictures
/// into fastest, more than twice as fast as into one laid out like a `Bitmap`, and copies from a little faster.
constexpr Uint32 FastLayout = SDL_PIXELFORMAT_BGRA32;
/// A texture to draw into and then copy from, smoothly scaled, in the fast layout.
SdlPointer<SDL_Texture> CreateTarget(SDL_Renderer& renderer, int width, int height);
/// The same for a picture that is filled from pixels in the fast layout.
SdlPointer<SDL_Texture> CreateFastTexture(SDL_Renderer& renderer, int width, int height);
/// A surface that shares the bitmap's pixels.
SdlPointer<SDL_Surface> SurfaceOver(Bitmap& bitmap);

} // namespace engine
