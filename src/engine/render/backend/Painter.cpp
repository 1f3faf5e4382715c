#include "engine/render/backend/Painter.h"

#include "engine/render/BuildDrawList.h"
#include "engine/render/PictureLibrary.h"
#include "engine/scene/Camera.h"

#include <algorithm>

namespace engine {

namespace {

constexpr SDL_Color Backdrop{0x1a, 0x10, 0x20, 0xff};
/// How many frames running what lies below a dialog must draw the same before it is kept as a picture, at first and at
/// most.
constexpr int FirstStillPatience = 2;
constexpr int MostStillPatience = 64;
/// While a window is being dragged to a new size, the old rasters are stretched.
constexpr int FramesToSettle = 12;

bool covers(const Rect& outer, const Rect& inner)
{
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

/// A plain colour over exactly the whole canvas. It is the same blurred as not, so it can be softened along with what
/// lies below it, and then costs nothing more while it stays.
bool isVeil(const DrawList& list, const DrawCommand& command)
{
    const Rect canvas = Rect::Around({}, CanvasSize);
    const Affine& transform = command.transform;
    return command.kind == DrawCommand::Kind::Sprite && command.picture && command.picture->white &&
           command.paint.blend == Blend::Normal && !command.paint.silhouette && transform.x.y == 0.0f &&
           transform.y.x == 0.0f && list.ClipOf(command) == canvas &&
           covers(transform.Bounds(command.part.Intersection(command.picture->frame)), canvas);
}

/// The commands from `from` on, up to `to`, counted through the pieces in order.
std::vector<DrawPiece> slice(std::span<const DrawPiece> pieces, std::size_t from, std::size_t to)
{
    std::vector<DrawPiece> sliced;
    std::size_t start = 0;
    for (const DrawPiece& piece : pieces) {
        const std::size_t end = start + piece.commands.size();
        const std::size_t first = std::clamp(from, start, end) - start;
        const std::size_t last = std::clamp(to, start, end) - start;
        if (first < last) {
            sliced.push_back({piece.list, piece.commands.subspan(first, last - first)});
        }
        start = end;
    }
    return sliced;
}

/// The veils that lie just above the blurred commands: they are blurred with them.
std::size_t blurredWithVeils(std::span<const DrawPiece> pieces, std::size_t blurred)
{
    std::size_t start = 0;
    for (const DrawPiece& piece : pieces) {
        const std::size_t end = start + piece.commands.size();
        while (blurred >= start && blurred < end && isVeil(*piece.list, piece.commands[blurred - start])) {
            ++blurred;
        }
        start = end;
    }
    return blurred;
}

} // namespace

Affine Letterbox(Vec2 targetSize)
{
    const Vec2 band = Camera::Main().ShownSizeOn(targetSize);
    const Vec2 room = targetSize / band;
    const Vec2 shown = glm::max(glm::round(band * std::min(room.x, room.y)), 1.0f);
    const Vec2 corner = glm::floor((targetSize - shown) * 0.5f);
    return Affine::From(corner + shown * 0.5f, 0.0f, shown / band * Vec2{1.0f, -1.0f});
}

void Painter::Prepare(int width, int height)
{
    fitCacheTo(Letterbox({width, height}).x.x);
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
    const std::vector<DrawPiece> pieces = _list.Pieces();
    const std::size_t count = _list.CommandCount();
    const std::size_t blurred = _list.BlurredCount() > 0 ? blurredWithVeils(pieces, _list.BlurredCount()) : 0;
    const std::size_t still =
        _list.StillCount() > 0 ? std::max(blurred, blurredWithVeils(pieces, _list.StillCount())) : 0;
    if (blurred > 0) {
        catchBlur(pieces, blurred);
    }
    if (still > 0) {
        drawStill(pieces, blurred, still, toTarget, width, height);
    } else {
        _stillBefore.reset();
        _stillShows.reset();
        _stillPatience = FirstStillPatience;
        drawBehind(pieces, blurred, blurred, toTarget);
    }
    _batcher.Draw(slice(pieces, std::max(blurred, still), count), toTarget, *_cache);
    _stats.textureBytes = _cache->Textures().Bytes();
}

void Painter::catchBlur(std::span<const DrawPiece> pieces, std::size_t blurred)
{
    if (!_blur) {
        _blur.emplace(_renderer);
    }
    // Behind a dialog the world mostly stands still, and softening it again each frame would cost the most of all.
    const std::vector<DrawPiece> behind = slice(pieces, 0, blurred);
    const Affine toBlur = Letterbox({Blur::Width, Blur::Height});
    const std::pair caught{_batcher.Fingerprint(behind, toBlur, *_cache), _cache->Stores()};
    if (caught != _blurred) {
        _blur->Begin();
        _batcher.Draw(behind, toBlur, *_cache);
        _blur->Soften();
        _blurred = {caught.first, _cache->Stores()};
    }
}

void Painter::drawStill(std::span<const DrawPiece> pieces, std::size_t blurred, std::size_t still,
                        const Affine& toTarget, int width, int height)
{
    // Drawn straight to the target while it changes, so that a moving world under a dialog costs no more than before.
    const StillKey shows{_batcher.Fingerprint(slice(pieces, blurred, still), toTarget, *_cache),
                         blurred > 0 ? _blurred : std::nullopt, _cache->Stores(), width, height};
    if (_stillShows == shows) {
        ++_stillShown;
    } else {
        if (_stillShows) {
            // Something below moves now and then: wait longer before the next picture, which would cost a frame.
            _stillPatience =
                _stillShown < _stillPatience ? std::min(_stillPatience * 2, MostStillPatience) : FirstStillPatience;
            _stillShows.reset();
        }
        _stillSame = _stillBefore == shows ? _stillSame + 1 : 1;
        if (_stillSame >= _stillPatience) {
            keepStill(pieces, blurred, still, toTarget, width, height);
            _stillShows = shows;
            _stillShown = 1;
        }
    }
    _stillBefore = shows;
    if (_stillShows == shows) {
        SDL_SetTextureBlendMode(_still.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(&_renderer, _still.get(), nullptr, nullptr);
    } else {
        drawBehind(pieces, blurred, still, toTarget);
    }
}

void Painter::keepStill(std::span<const DrawPiece> pieces, std::size_t blurred, std::size_t still,
                        const Affine& toTarget, int width, int height)
{
    int keptWidth = 0;
    int keptHeight = 0;
    if (_still) {
        SDL_QueryTexture(_still.get(), nullptr, nullptr, &keptWidth, &keptHeight);
    }
    if (keptWidth != width || keptHeight != height) {
        _still = CreateTexture(_renderer, SDL_TEXTUREACCESS_TARGET, width, height);
    }
    SDL_Texture* target = SDL_GetRenderTarget(&_renderer);
    SDL_SetRenderTarget(&_renderer, _still.get());
    SDL_RenderClear(&_renderer);
    drawBehind(pieces, blurred, still, toTarget);
    SDL_SetRenderTarget(&_renderer, target);
}

void Painter::drawBehind(std::span<const DrawPiece> pieces, std::size_t blurred, std::size_t still,
                         const Affine& toTarget)
{
    if (blurred > 0) {
        const Rect shown = toTarget.Bounds(Rect::Around({}, CanvasSize));
        _blur->Show({shown.min.x, shown.min.y, shown.Width(), shown.Height()});
    }
    if (still > blurred) {
        _batcher.Draw(slice(pieces, blurred, still), toTarget, *_cache);
    }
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
    _blurred.reset();
    _stillShows.reset();
    _stillBefore.reset();
}

} // namespace engine
