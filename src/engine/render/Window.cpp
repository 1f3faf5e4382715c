/*
 * Opens the window through SDL and draws each frame in it: the painter draws the scene, the
 * overlay's triangles go over it, and the result is presented. Two units meet here: overlay and
 * mouse positions are in window points, while drawing is in the renderer's output pixels, and on a
 * dense display these differ. The constructor fills `Parts` from the video system up to the
 * painter and throws when a step fails, so the other methods use them untested.
 */
#include "engine/render/Window.h"

#include "engine/render/Overlay.h"
#include "engine/render/backend/Painter.h"
#include "engine/render/backend/Rasterise.h"
#include "engine/scene/Camera.h"

#include <SDL_messagebox.h>
#include <cstdio>
#include <string_view>

namespace engine {

namespace {

/// Leaves room for the title bar and the desktop's panels.
constexpr float ShareOfDisplay = 0.9f;
constexpr Vec2 SizeOnUnknownDisplay{540.0f, 960.0f};
constexpr int SmallestWidth = 135;
constexpr int SmallestHeight = 240;
constexpr float IconPixels = 128.0f;

// Scales the canvas by the tighter of the two ratios, never above 1, so its shape is kept. Were it
// 1080 by 1920 on 1920 by 1040 usable, the ratios would be 1.6 and 0.4875, giving 526.5 by 936.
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
    // A driver asked for by name, through the hint or the environment variable behind it, is
    // accepted even if it shows nothing.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void setIcon(SDL_Window& window, Picture picture)
{
    Bitmap icon = RasterisePicture(*picture.Source(), IconPixels / picture.Size().y);
    // SDL copies the surface, so it and the bitmap may go at once.
    SDL_SetWindowIcon(&window, SurfaceOver(icon).get());
}

} // namespace

// The order of the fields matters: they are destroyed from the last up, so textures go before
// their renderer, the renderer before its window, and the window before SDL's video.
struct Window::Parts {
    SdlVideo video;
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;
    std::optional<Painter> painter;
    /// The overlay's textures, made as they first appear.
    std::vector<SdlPointer<SDL_Texture>> overlayTextures;
    std::vector<SDL_Vertex> overlayVertices;

    void drawOverlay(const Overlay& overlay, Vec2 pixelsPerPoint);
};

void Window::Parts::drawOverlay(const Overlay& overlay, Vec2 pixelsPerPoint)
{
    SDL_Renderer& target = *renderer;
    // Each texture is uploaded once and matched to its bitmap by index, so later changes to a
    // bitmap do not show.
    while (overlayTextures.size() < overlay.Textures().size()) {
        const Bitmap& bitmap = overlay.Textures()[overlayTextures.size()];
        auto texture = CreateTexture(target, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * int(sizeof(Pixel)));
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        overlayTextures.push_back(std::move(texture));
    }
    overlayVertices.clear();
    for (const OverlayVertex& vertex : overlay.Vertices()) {
        const Vec2 at = vertex.position * pixelsPerPoint;
        overlayVertices.push_back({{at.x, at.y},
                                   {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                                   {vertex.uv.x, vertex.uv.y}});
    }
    for (const Overlay::Batch& batch : overlay.Batches()) {
        const Rect clip{batch.clip.min * pixelsPerPoint, batch.clip.max * pixelsPerPoint};
        if (clip.IsEmpty()) {
            continue;
        }
        const SDL_Rect box{RoundToInt(clip.min.x), RoundToInt(clip.min.y), RoundToInt(clip.Width()),
                           RoundToInt(clip.Height())};
        SDL_RenderSetClipRect(&target, &box);
        // Indices count from the start of the overlay's whole vertex list, so each batch passes
        // all the vertices and moves only its window of indices.
        SDL_RenderGeometry(&target, overlayTextures[batch.texture].get(), overlayVertices.data(),
                           int(overlayVertices.size()), overlay.Indices().data() + batch.firstIndex,
                           int(batch.indexCount));
    }
    // The clip outlasts this call and would cut the next frame's scene.
    SDL_RenderSetClipRect(&target, nullptr);
}

Window::Window(const Options& options) : _parts(std::make_unique<Parts>())
{
    // The order counts: without running video the driver's name is null, from which no
    // `string_view` can be made.
    if (!_parts->video.IsRunning() || isShowingNothing()) {
        throw std::runtime_error("There is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    if (IsSoftwareRequested()) {
        // Or SDL would still load OpenGL, at 100 MiB, only to show the finished frame.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Both sides are needed: 800 by 0 is fitted to the display.
    const Vec2 size =
        options.width > 0 && options.height > 0 ? Vec2{options.width, options.height} : sizeFittingDisplay();
    _parts->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          RoundToInt(size.x), RoundToInt(size.y),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    SDL_Window& window = SdlRequire(Handle(), "The window cannot be opened");
    // Vsync is a request here; `HasVsync` tells what was granted.
    _parts->renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
    _parts->painter.emplace(SdlRequire(_parts->renderer.get(), "The window cannot be drawn in"), Pacing::Smooth);

    SDL_SetWindowMinimumSize(&window, SmallestWidth, SmallestHeight);
    if (!options.icon.empty()) {
        setIcon(window, Picture::Load(options.icon));
    }
    // Only now, as making the renderer may replace the window.
    SDL_ShowWindow(&window);
    // The atlas page takes 25 to 40 ms to make. In the first frame that time would count against the boot's first
    // screen, which opens after a hold of game time, and the engine counts no more than a tenth of a second a frame.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_parts->renderer.get(), &width, &height);
    _parts->painter->Prepare(width, height);
}

// Defined here, where `Parts` is complete, as `unique_ptr` needs that to delete it.
Window::~Window() = default;

void Window::ShowFailure(const std::string& title, const std::string& message)
{
    // Reads the environment rather than asking SDL for its driver, so it also works when video
    // never started.
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    const bool drawsNowhere =
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    if (drawsNowhere || (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))) {
        return;
    }
    // Fails by itself, at once, when the display cannot be reached.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "The message box could not be shown: %s\n", SDL_GetError());
    }
}

void Window::Draw(const Overlay* overlay)
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_parts->renderer.get(), &width, &height);
    _parts->painter->DrawScene(width, height);
    if (overlay) {
        // Pixels per point: 1080 pixels over 540 points give 2. The floor of 1 avoids dividing by
        // zero.
        _parts->drawOverlay(*overlay, Vec2{width, height} / glm::max(Size(), 1.0f));
    }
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
    // Uses the size in points, as mouse events do; output pixels would misplace clicks on dense
    // displays.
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
