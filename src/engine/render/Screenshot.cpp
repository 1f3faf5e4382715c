#include "engine/render/Screenshot.h"

#include "engine/core/Shared.h"
#include "engine/render/backend/Painter.h"

#include <SDL_image.h>
#include <fmt/core.h>

namespace engine {

namespace {

#ifdef __SANITIZE_ADDRESS__
/// OpenGL drivers leak, which would drown the reports about our own code.
constexpr bool MayUseOpenGl = false;
#else
constexpr bool MayUseOpenGl = true;
#endif

/// A renderer that shows nowhere, kept from shot to shot along with its textures.
class Offscreen {
public:
    Offscreen() { start(); }

    Screenshot Take(int width, int height)
    {
        // The renderer asked for may change between shots, as when both are compared.
        if (IsSoftwareRequested() != _software) {
            stop();
            start();
        }
        // Laid out as a window is, so that SDL draws into it as it draws into one.
        const SdlPointer<SDL_Texture> target = CreateTarget(*_renderer, width, height);
        SDL_SetRenderTarget(_renderer.get(), target.get());
        _painter->DrawScene(width, height);

        Screenshot shot{Bitmap(width, height), _painter->Stats()};
        SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.image.pixels.data(),
                             width * int(sizeof(Pixel)));
        SDL_SetRenderTarget(_renderer.get(), nullptr);
        return shot;
    }

private:
    void start()
    {
        _software = IsSoftwareRequested();
        if (MayUseOpenGl && !_software) {
            startOpenGl();
        }
        if (!_renderer) {
            _surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
            _renderer.reset(SDL_CreateSoftwareRenderer(_surface.get()));
        }
        _painter.emplace(SdlRequire(_renderer.get(), "Nothing can be drawn"), Pacing::Exact);
    }

    void stop()
    {
        _painter.reset();
        _renderer.reset();
        _surface.reset();
        _window.reset();
        _video.reset();
    }

    void startOpenGl()
    {
        // Nobody polls events here, so SDL must not turn Ctrl-C into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        _video.emplace();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
        if (_video->IsRunning()) {
            _window.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        }
        if (_window) {
            _renderer.reset(
                SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        }
    }

    bool _software = false;
    std::optional<SdlVideo> _video;
    SdlPointer<SDL_Window> _window;
    SdlPointer<SDL_Surface> _surface;
    SdlPointer<SDL_Renderer> _renderer;
    std::optional<Painter> _painter;
};

} // namespace

Screenshot Screenshot::Take(int width, int height)
{
    return Shared<Offscreen>().Take(width, height);
}

void Screenshot::Save(const std::filesystem::path& file)
{
    if (IMG_SavePNG(SurfaceOver(image).get(), file.c_str()) != 0) {
        throw std::runtime_error(
            fmt::format("The screenshot '{}' cannot be written: {}", file.string(), SDL_GetError()));
    }
}

} // namespace engine
