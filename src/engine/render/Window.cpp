#include "engine/render/Window.h"

#include "engine/render/backend/Painter.h"
#include "engine/render/backend/Rasterise.h"
#include "engine/scene/Camera.h"

namespace engine {

namespace {

/// Leaves room for the title bar and the desktop's panels.
constexpr float ShareOfDisplay = 0.9f;
constexpr Vec2 SizeOnUnknownDisplay{540.0f, 960.0f};
constexpr int SmallestWidth = 135;
constexpr int SmallestHeight = 240;
constexpr float IconPixels = 128.0f;

Vec2 sizeFittingDisplay()
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return SizeOnUnknownDisplay;
    }
    const Vec2 room = Vec2{usable.w, usable.h} * ShareOfDisplay / CanvasSize;
    return CanvasSize * std::min({room.x, room.y, 1.0f});
}

/// Without a display SDL falls back on a driver that shows nothing.
bool isShowingNothing()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void setIcon(SDL_Window& window, Picture picture)
{
    Bitmap icon = RasterisePicture(*picture.Source(), IconPixels / picture.Size().y);
    SDL_SetWindowIcon(&window, SurfaceOver(icon).get());
}

} // namespace

struct Window::Parts {
    SdlVideo video;
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;
    std::optional<Painter> painter;
};

Window::Window(const Options& options) : _parts(std::make_unique<Parts>())
{
    if (!_parts->video.IsRunning() || isShowingNothing()) {
        throw std::runtime_error("There is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    if (IsSoftwareRequested()) {
        // Or SDL would still load OpenGL, at 100 MiB, only to show the finished frame.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    const Vec2 size =
        options.width > 0 && options.height > 0 ? Vec2{options.width, options.height} : sizeFittingDisplay();
    _parts->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          RoundToInt(size.x), RoundToInt(size.y),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    SDL_Window& window = SdlRequire(Handle(), "The window cannot be opened");
    _parts->renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
    _parts->painter.emplace(SdlRequire(_parts->renderer.get(), "The window cannot be drawn in"), Pacing::Smooth);

    SDL_SetWindowMinimumSize(&window, SmallestWidth, SmallestHeight);
    if (!options.icon.empty()) {
        setIcon(window, Picture::Load(options.icon));
    }
    // Only now, as making the renderer may replace the window.
    SDL_ShowWindow(&window);
}

Window::~Window() = default;

void Window::Draw()
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_parts->renderer.get(), &width, &height);
    _parts->painter->DrawScene(width, height);
    SDL_RenderPresent(_parts->renderer.get());
}

bool Window::HasVsync() const
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_parts->renderer.get(), &info);
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

Vec2 Window::ToCanvas(Vec2 windowPoint) const
{
    return Letterbox(Size()).Inverse().Point(windowPoint);
}

Vec2 Window::Size() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(Handle(), &width, &height);
    return {width, height};
}

const DrawStats& Window::Stats() const
{
    return _parts->painter->Stats();
}

SDL_Window* Window::Handle() const
{
    return _parts->window.get();
}

} // namespace engine
