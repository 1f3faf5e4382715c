#include "engine/render/backend/Painter.h"

#include "engine/render/BuildDrawList.h"
#include "engine/render/PictureLibrary.h"
#include "engine/scene/Camera.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

namespace {

constexpr SDL_Color Backdrop{0x1a, 0x10, 0x20, 0xff};
/// How many frames running what lies below a dialog must draw the same before it is kept as a picture, at first and at
/// most.
constexpr int FirstStillPatience = 2;
constexpr int MostStillPatience = 64;
/// How many frames running a piece of a dialog must draw the same before it is kept with what lies below, at first and
/// at most. A piece that changes once kept waits twice as long the next time: one that moves now and then would
/// otherwise have the picture made again each time.
constexpr int FirstSteadyFrames = 4;
constexpr int MostSteadyFrames = 32;
/// Above the last piece of a dialog that moves, fewer pieces than this that stay the same cost less drawn than one
/// picture of them.
constexpr std::size_t LeastKeptAbove = 6;
/// While a window is being dragged to a new size, the old rasters are stretched.
constexpr int FramesToSettle = 12;
/// How far a blurred pulse reaches beyond its commands, in the blur's pixels: the smears' distances, twice over (the
/// small textures are half the size), and a pixel for each stretch. And for a sharp one, in the target's.
constexpr float BlurredPulseReach = 12.0f;
constexpr float SharpPulseReach = 2.0f;

/// Makes `texture` a target of that size, unless it is one already. Tells whether it was made anew.
bool fitTarget(SDL_Renderer& renderer, SdlPointer<SDL_Texture>& texture, int width, int height)
{
    int keptWidth = 0;
    int keptHeight = 0;
    if (texture) {
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &keptWidth, &keptHeight);
    }
    if (keptWidth == width && keptHeight == height) {
        return false;
    }
    texture = CreateTarget(renderer, width, height);
    return true;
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

Rect around(const Rect& a, const Rect& b)
{
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Uint8 toByte(float alpha)
{
    return Uint8(std::lround(Clamp01(alpha) * 255.0f));
}

/// The veils that lie just above the blurred commands: they are blurred with them. A veil is the same blurred as not,
/// so softened with what lies below it, it costs nothing more while it stays.
std::size_t blurredWithVeils(std::span<const DrawPiece> pieces, std::size_t blurred)
{
    std::size_t start = 0;
    for (const DrawPiece& piece : pieces) {
        const std::size_t end = start + piece.commands.size();
        while (blurred >= start && blurred < end && IsVeil(*piece.list, piece.commands[blurred - start])) {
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
    _stats.bakedCopies = 0;
    _cache->BeginFrame();
    BuildDrawList(_list, 1.0f / _pixelScale, Camera::Main().ShownSizeOn({width, height}));

    // The target is cleared only where no kept picture covers all of it.
    SDL_SetRenderDrawColor(&_renderer, Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a);
    const std::vector<DrawPiece> pieces = _list.Pieces();
    const std::size_t count = _list.CommandCount();
    // Below a dialog whose pieces are kept, its veils are kept with them rather than softened with the field: one that
    // fades in with the dialog would have the field softened again each frame.
    const std::size_t blurred = _list.BlurredCount() == 0 ? 0
                                : _list.StillCount() > 0  ? _list.BlurredCount()
                                                          : blurredWithVeils(pieces, _list.BlurredCount());
    // From the dialog on top, each command is followed, to keep those that stay the same.
    const std::size_t dialog = _list.StillCount() > 0 ? std::max(blurred, _list.StillCount()) : 0;
    const std::size_t still = steadyFrom(pieces, dialog, steadyVeils(pieces, dialog, toTarget), count, toTarget);
    std::size_t above = steadyAbove(dialog, still, count);
    findPulse(pieces, blurred, still);
    if (blurred > 0) {
        catchBlur(pieces, blurred);
    }
    if (still > 0) {
        drawStill(pieces, blurred, still, toTarget, width, height);
    } else {
        _stillBefore.reset();
        _stillShows.reset();
        _stillPatience = FirstStillPatience;
        SDL_RenderClear(&_renderer);
        drawBehind(pieces, blurred, blurred, toTarget, Lit::AsItIs);
    }
    if (above == count || !keptAbove(pieces, above, count, toTarget, width, height)) {
        _aboveShows.reset();
        above = count;
    }
    _batcher.Draw(slice(pieces, std::max(blurred, still), above), toTarget, *_cache);
    if (above < count) {
        SDL_RenderCopy(&_renderer, _aboveShown ? _aboveShown.get() : _above.get(), nullptr, &_aboveShows->area);
    }
    _stats.textureBytes = _cache->Textures().Bytes();
}

Painter::Steady Painter::Steady::Followed(std::uint64_t sum, const Steady* same, const Steady* there)
{
    if (same) {
        return {sum, std::min(same->frames + 1, same->patience), same->patience};
    }
    if (!there) {
        return {sum, 1, FirstSteadyFrames};
    }
    return {sum, 1, there->Kept() ? std::min(there->patience * 2, MostSteadyFrames) : there->patience};
}

std::size_t Painter::steadyVeils(std::span<const DrawPiece> pieces, std::size_t dialog, const Affine& toTarget)
{
    const std::size_t veils = dialog > 0 ? blurredWithVeils(pieces, dialog) : dialog;
    const std::uint64_t sum =
        veils > dialog ? _batcher.Fingerprint(slice(pieces, dialog, veils), toTarget, *_cache) : 0;
    return std::exchange(_veilsBefore, sum) == sum ? veils : dialog;
}

std::size_t Painter::steadyFrom(std::span<const DrawPiece> pieces, std::size_t dialog, std::size_t from,
                                std::size_t count, const Affine& toTarget)
{
    const std::vector<Steady> before = std::exchange(_steady, {});
    if (dialog == 0) {
        return 0;
    }
    // A piece is followed by what it draws, so that those above or below some that come and go, such as particles or
    // a glow that lights up, stay steady. What changes where the frame before drew as many pieces changed in place.
    _drawnBefore.clear();
    for (std::size_t i = 0; i < before.size(); ++i) {
        _drawnBefore.emplace(before[i].sum, i);
    }
    const bool inPlace = before.size() == count - dialog;
    std::optional<std::size_t> steady;
    for (std::size_t index = dialog; index < count; ++index) {
        const std::uint64_t sum = _batcher.Fingerprint(slice(pieces, index, index + 1), toTarget, *_cache);
        const auto same = _drawnBefore.find(sum);
        _steady.push_back(Steady::Followed(sum, same != _drawnBefore.end() ? &before[same->second] : nullptr,
                                           inPlace ? &before[index - dialog] : nullptr));
        if (!steady && index >= from && !_steady.back().Kept()) {
            steady = index;
        }
    }
    return steady.value_or(count);
}

std::size_t Painter::steadyAbove(std::size_t dialog, std::size_t still, std::size_t count) const
{
    if (dialog == 0) {
        return count;
    }
    std::size_t from = count;
    while (from > still && _steady[from - 1 - dialog].Kept()) {
        --from;
    }
    return from == still || count - from < LeastKeptAbove ? count : from;
}

bool Painter::keptAbove(std::span<const DrawPiece> pieces, std::size_t from, std::size_t count, const Affine& toTarget,
                        int width, int height)
{
    // Each has drawn the same for a while, so the sums of what each drew tell what they show together.
    Above above{.count = count - from, .width = width, .height = height};
    for (const Steady& piece : std::span(_steady).last(count - from)) {
        above.sum = (above.sum ^ piece.sum) * 0x100000001b3ULL;
    }
    // A picture shows them as they were blended over nothing: one added to what lies below would be lost.
    const auto [bounds, normal] = _batcher.Footprint(slice(pieces, from, count), *_cache);
    if (!normal || bounds.IsEmpty()) {
        return false;
    }
    const Rect shown = toTarget.Bounds(bounds).Grown(1.0f).Intersection({{0.0f, 0.0f}, {float(width), float(height)}});
    const glm::ivec2 min{glm::floor(shown.min)};
    const glm::ivec2 max{glm::ceil(shown.max)};
    above.area = {min.x, min.y, max.x - min.x, max.y - min.y};
    if (SDL_RectEmpty(&above.area)) {
        return false;
    }
    if (_aboveShows != above) {
        if (!keepAbove(pieces, above, count, toTarget)) {
            return false;
        }
        _aboveShows = above;
    }
    return true;
}

bool Painter::keepAbove(std::span<const DrawPiece> pieces, const Above& above, std::size_t count,
                        const Affine& toTarget)
{
    const SDL_Rect& area = above.area;
    if (fitTarget(_renderer, _above, area.w, area.h)) {
        _aboveShown.reset();
    }
    SDL_Texture* target = SDL_GetRenderTarget(&_renderer);
    SDL_SetRenderTarget(&_renderer, _above.get());
    SDL_SetRenderDrawColor(&_renderer, 0, 0, 0, 0);
    SDL_RenderClear(&_renderer);
    SDL_SetRenderDrawColor(&_renderer, Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a);
    const Affine toArea = Affine::From({-float(area.x), -float(area.y)}) * toTarget;
    _batcher.Draw(slice(pieces, count - above.count, count), toArea, *_cache);
    // Blended over nothing, the picture's colours are multiplied by their alpha.
    const SDL_BlendMode over =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    bool kept = true;
    if (SDL_SetTextureBlendMode(_above.get(), over) != 0) {
        std::vector<Pixel> pixels(std::size_t(area.w) * std::size_t(area.h));
        const int pitch = area.w * int(sizeof(Pixel));
        // Read in the fast layout, where the colours come in another order but alpha is last all the same.
        kept = SDL_RenderReadPixels(&_renderer, nullptr, FastLayout, pixels.data(), pitch) == 0;
        for (Pixel& pixel : pixels) {
            if (pixel.a > 0 && pixel.a < 255) {
                for (Uint8* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                    *channel = Uint8(std::min(255, (int(*channel) * 255 + pixel.a / 2) / int(pixel.a)));
                }
            }
        }
        if (kept) {
            if (!_aboveShown) {
                _aboveShown = CreateFastTexture(_renderer, area.w, area.h);
                SDL_SetTextureBlendMode(_aboveShown.get(), SDL_BLENDMODE_BLEND);
            }
            kept = SDL_UpdateTexture(_aboveShown.get(), nullptr, pixels.data(), pitch) == 0;
        }
    }
    SDL_SetRenderTarget(&_renderer, target);
    return kept;
}

void Painter::findPulse(std::span<const DrawPiece> pieces, std::size_t blurred, std::size_t still)
{
    _pulse.reset();
    const std::size_t end = std::max(blurred, still);
    std::size_t index = 0;
    for (const DrawPiece& piece : pieces) {
        for (const DrawCommand& command : piece.commands) {
            if (index >= end) {
                return;
            }
            const bool isBlurred = index++ < blurred;
            if (!command.paint.pulses) {
                continue;
            }
            // Pulses of several alphas do not mix from two pictures: they are drawn as they are.
            if (command.kind == DrawCommand::Kind::Glyphs || (_pulse && _pulse->alpha != command.paint.color.a)) {
                _pulse.reset();
                return;
            }
            Rect bounds = Rect{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
            if (command.kind == DrawCommand::Kind::Sprite) {
                bounds = command.transform.Bounds(command.part);
            } else {
                for (const MeshVertex& vertex : piece.list->VerticesOf(command)) {
                    bounds = around(bounds, {vertex.position, vertex.position});
                }
            }
            bounds = bounds.Intersection(piece.list->ClipOf(command));
            if (!_pulse) {
                _pulse = Pulse{.alpha = command.paint.color.a, .bounds = bounds};
            }
            _pulse->bounds = around(_pulse->bounds, bounds);
            (isBlurred ? _pulse->blurred : _pulse->sharp) = true;
        }
    }
}

std::vector<DrawPiece> Painter::withPulse(std::span<const DrawPiece> pieces, Lit lit)
{
    std::vector<DrawPiece> lighted;
    if (lit == Lit::AsItIs || !_pulse) {
        lighted.assign(pieces.begin(), pieces.end());
        return lighted;
    }
    // The spans below point into the copies, which must not move.
    _pulsed.clear();
    for (const DrawPiece& piece : pieces) {
        _pulsed.reserve(_pulsed.size() + std::size_t(std::ranges::count_if(
                                             piece.commands, [](const DrawCommand& c) { return c.paint.pulses; })));
    }
    const auto push = [&](const DrawPiece& piece, std::size_t from, std::size_t to) {
        if (to > from && lit != Lit::Alone) {
            lighted.push_back({piece.list, piece.commands.subspan(from, to - from)});
        }
    };
    for (const DrawPiece& piece : pieces) {
        std::size_t from = 0;
        for (std::size_t i = 0; i < piece.commands.size(); ++i) {
            if (!piece.commands[i].paint.pulses) {
                continue;
            }
            push(piece, from, i);
            from = i + 1;
            // Left out, as when it fades out and is not drawn at all.
            if (lit != Lit::Dark) {
                DrawCommand& copy = _pulsed.emplace_back(piece.commands[i]);
                copy.paint.color.a = 1.0f;
                lighted.push_back({piece.list, std::span(&copy, 1)});
            }
        }
        push(piece, from, piece.commands.size());
    }
    return lighted;
}

Painter::BlurKey Painter::keyOf(std::span<const DrawPiece> pieces, const Affine& toTarget, bool pulsed)
{
    BlurKey key{.sum = _batcher.Fingerprint(withPulse(pieces, Lit::Dark), toTarget, *_cache)};
    if (pulsed) {
        key.pulse = _batcher.Fingerprint(withPulse(pieces, Lit::Alone), toTarget, *_cache);
    }
    return key;
}

SDL_Rect Painter::pulseArea(const Affine& toTarget, int width, int height) const
{
    const Rect shown = toTarget.Bounds(Rect::Around({}, CanvasSize));
    const float reach = _pulse->blurred ? BlurredPulseReach * shown.Width() / float(Blur::Width) : SharpPulseReach;
    const Rect area =
        toTarget.Bounds(_pulse->bounds).Grown(reach).Intersection({{0.0f, 0.0f}, {float(width), float(height)}});
    if (area.IsEmpty()) {
        return {};
    }
    const glm::ivec2 min{glm::floor(area.min)};
    const glm::ivec2 max{glm::ceil(area.max)};
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void Painter::catchBlur(std::span<const DrawPiece> pieces, std::size_t blurred)
{
    if (!_blur) {
        _blur.emplace(_renderer);
    }
    // Behind a dialog the world mostly stands still, and softening it again each frame would cost the most of all. A
    // pulse there is caught twice, left out and whole, and the two are mixed by its alpha.
    const std::vector<DrawPiece> behind = slice(pieces, 0, blurred);
    const bool pulsed = _pulse && _pulse->blurred;
    const Affine toBlur = Letterbox({Blur::Width, Blur::Height});
    const BlurKey caught = keyOf(behind, toBlur, pulsed);
    if (_blurred && _blurred->Shows(caught)) {
        return;
    }
    _blur->Begin();
    _batcher.Draw(withPulse(behind, Lit::Dark), toBlur, *_cache);
    _blur->Soften();
    if (pulsed) {
        if (!_blurLit) {
            _blurLit.emplace(_renderer);
        }
        _blurLit->Begin();
        _batcher.Draw(withPulse(behind, Lit::Whole), toBlur, *_cache);
        _blurLit->Soften();
    }
    _blurred = caught;
}

void Painter::drawStill(std::span<const DrawPiece> pieces, std::size_t blurred, std::size_t still,
                        const Affine& toTarget, int width, int height)
{
    // Drawn straight to the target while it changes, so that a moving world under a dialog costs no more than before.
    const StillKey shows{keyOf(slice(pieces, blurred, still), toTarget, _pulse && _pulse->sharp),
                         blurred > 0 ? _blurred : std::nullopt, width, height};
    const bool kept = _stillShows && _stillShows->Shows(shows);
    // The commands from here on are drawn over the picture.
    std::size_t over = still;
    if (kept) {
        ++_stillShown;
    } else {
        _stillSame = _stillBefore && _stillBefore->Shows(shows) ? _stillSame + 1 : 1;
        if (showsFewer(pieces, blurred, still, toTarget, shows)) {
            // More of a dialog's pieces have stood still: they are drawn over the picture of those below them, and
            // added to it once they have stayed so for as long as a new picture would wait.
            if (_stillSame >= _stillPatience) {
                SDL_Texture* target = SDL_GetRenderTarget(&_renderer);
                SDL_SetRenderTarget(&_renderer, _still.get());
                _batcher.Draw(slice(pieces, _stillEnd, still), toTarget, *_cache);
                SDL_SetRenderTarget(&_renderer, target);
                _stillShows = shows;
                _stillEnd = still;
            } else {
                over = _stillEnd;
            }
        } else {
            if (_stillShows) {
                // Something below moves now and then: wait longer before the next picture, which would cost a frame.
                _stillPatience =
                    _stillShown < _stillPatience ? std::min(_stillPatience * 2, MostStillPatience) : FirstStillPatience;
                _stillShows.reset();
            }
            if (_stillSame >= _stillPatience) {
                keepStill(pieces, blurred, still, toTarget, width, height);
                _stillShows = shows;
                _stillEnd = still;
                _stillShown = 1;
            }
        }
    }
    _stillBefore = shows;
    if (!_stillShows) {
        SDL_RenderClear(&_renderer);
        drawBehind(pieces, blurred, still, toTarget, Lit::AsItIs);
        return;
    }
    SDL_SetTextureBlendMode(_still.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(&_renderer, _still.get(), nullptr, nullptr);
    // The pulse costs only its own pixels.
    if (_pulse && toByte(_pulse->alpha) > 0 && _stillLit) {
        SDL_SetTextureBlendMode(_stillLit.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(_stillLit.get(), toByte(_pulse->alpha));
        SDL_RenderCopy(&_renderer, _stillLit.get(), nullptr, &_stillLitArea);
        SDL_SetTextureAlphaMod(_stillLit.get(), SDL_ALPHA_OPAQUE);
    }
    if (over < still) {
        _batcher.Draw(slice(pieces, over, still), toTarget, *_cache);
    }
}

bool Painter::showsFewer(std::span<const DrawPiece> pieces, std::size_t blurred, std::size_t still,
                         const Affine& toTarget, const StillKey& shows)
{
    // With a pulse, the picture is kept twice over, and is made again whole.
    if (!_stillShows || _stillEnd >= still || _stillEnd <= blurred || _stillShows->sharp.pulse || _stillLit ||
        (_pulse && _pulse->sharp)) {
        return false;
    }
    return _stillShows->blurred == shows.blurred && _stillShows->width == shows.width &&
           _stillShows->height == shows.height &&
           _stillShows->sharp.Shows(keyOf(slice(pieces, blurred, _stillEnd), toTarget, false));
}

void Painter::keepStill(std::span<const DrawPiece> pieces, std::size_t blurred, std::size_t still,
                        const Affine& toTarget, int width, int height)
{
    fitTarget(_renderer, _still, width, height);
    SDL_Texture* target = SDL_GetRenderTarget(&_renderer);
    SDL_SetRenderTarget(&_renderer, _still.get());
    SDL_RenderClear(&_renderer);
    drawBehind(pieces, blurred, still, toTarget, Lit::Dark);
    // With the pulse whole, only where it differs.
    const SDL_Rect area = _pulse ? pulseArea(toTarget, width, height) : SDL_Rect{};
    if (SDL_RectEmpty(&area)) {
        _stillLit.reset();
    } else {
        if (!_stillLit || _stillLitArea.w != area.w || _stillLitArea.h != area.h) {
            _stillLit = CreateTarget(_renderer, area.w, area.h);
        }
        _stillLitArea = area;
        SDL_SetRenderTarget(&_renderer, _stillLit.get());
        SDL_RenderClear(&_renderer);
        const Affine toArea = Affine::From({-float(area.x), -float(area.y)}) * toTarget;
        drawBehind(pieces, blurred, still, toArea, Lit::Whole);
    }
    SDL_SetRenderTarget(&_renderer, target);
}

void Painter::drawBehind(std::span<const DrawPiece> pieces, std::size_t blurred, std::size_t still,
                         const Affine& toTarget, Lit lit)
{
    if (blurred > 0) {
        const Rect shown = toTarget.Bounds(Rect::Around({}, CanvasSize));
        const SDL_FRect onTarget{shown.min.x, shown.min.y, shown.Width(), shown.Height()};
        const bool pulsed = _pulse && _pulse->blurred;
        if (!pulsed || lit != Lit::Whole) {
            _blur->Show(onTarget);
        }
        if (pulsed && lit != Lit::Dark) {
            _blurLit->Show(onTarget, lit == Lit::Whole ? SDL_ALPHA_OPAQUE : toByte(_pulse->alpha));
        }
    }
    if (still > blurred) {
        _batcher.Draw(withPulse(slice(pieces, blurred, still), lit), toTarget, *_cache);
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
    _aboveShows.reset();
}

} // namespace engine
