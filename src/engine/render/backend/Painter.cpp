#include "engine/render/backend/Painter.h"

#include "engine/render/BuildDrawList.h"
#include "engine/scene/Camera.h"

namespace engine {

namespace {

constexpr SDL_Color Backdrop{0x1a, 0x10, 0x20, 0xff};
/// While a window is being dragged to a new size, the old rasters are stretched.
constexpr int FramesToSettle = 12;

} // namespace

Affine Letterbox(Vec2 targetSize)
{
    const Vec2 band = Camera::Main().ShownSizeOn(targetSize);
    const Vec2 room = targetSize / band;
    const Vec2 shown = glm::max(glm::round(band * std::min(room.x, room.y)), 1.0f);
    const Vec2 corner = glm::floor((targetSize - shown) * 0.5f);
    return Affine::From(corner + shown * 0.5f, 0.0f, shown / band * Vec2{1.0f, -1.0f});
}

void Painter::DrawScene(int width, int height)
{
    const Affine toTarget = Letterbox({width, height});
    fitCacheTo(toTarget.x.x);
    _stats.drawCalls = 0;
    _stats.triangles = 0;
    _cache->BeginFrame();
    BuildDrawList(_list, 1.0f / _pixelScale, Camera::Main().ShownSizeOn({width, height}));

    SDL_SetRenderDrawColor(&_renderer, Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a);
    SDL_RenderClear(&_renderer);
    const std::size_t blurred = _list.BlurredCount();
    if (blurred > 0) {
        if (!_blur) {
            _blur.emplace(_renderer);
        }
        const Rect shown = toTarget.Bounds(Rect::Around({}, CanvasSize));
        _blur->Begin();
        _batcher.Draw(_list, _list.Commands().first(blurred), Letterbox({Blur::Width, Blur::Height}), *_cache);
        _blur->End({shown.min.x, shown.min.y, shown.Width(), shown.Height()});
    }
    _batcher.Draw(_list, _list.Commands().subspan(blurred), toTarget, *_cache);
    _stats.textureBytes = _cache->Textures().Bytes();
}

void Painter::fitCacheTo(float pixelScale)
{
    _framesAtScale = pixelScale == _pixelScale ? std::min(_framesAtScale + 1, FramesToSettle) : 0;
    _pixelScale = pixelScale;
    if (_cache) {
        if (_cache->PixelScale() == pixelScale || (_pacing == Pacing::Smooth && _framesAtScale < FramesToSettle)) {
            return;
        }
        _cache->PassOnPreloads();
    }
    _cache.emplace(_renderer, pixelScale, _pacing, _stats);
}

} // namespace engine
