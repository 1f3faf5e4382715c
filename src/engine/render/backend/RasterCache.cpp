#include "engine/render/backend/RasterCache.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/render/Font.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/backend/Rasterise.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace engine {

namespace {

/// The rung that serves both the canvas and the field, where the usual camera shows art a little larger.
constexpr float BaseScale = 1.1f;
constexpr float Rung = std::numbers::sqrt2_v<float>;
constexpr float MostMagnified = 1.03f;
constexpr float MostMinified = 2.05f;
/// Magnified beyond this a raster looks too soft to be shown even for a moment.
constexpr float MostMagnifiedBriefly = 1.6f;
constexpr int FramesToSettle = 8;
constexpr int RescalesPerFrame = 6;

/// Up to this area, in canvas pixels, a picture is rasterised a rung finer, which keeps it crisp between pixels.
/// Beyond it the finer rung shows no difference, and would take twice the room on the page that a fight fills.
constexpr float LargestOversampled = 360.0f * 360.0f;
constexpr float LargestArea = CanvasSize.x * CanvasSize.y * 2.5f;
/// SDL's software renderer copies a picture at its raster's size a few times faster than it scales one, so there a
/// picture that covers at least this many of the target's pixels is rasterised at the scale it is drawn at, once that
/// lasts. Smaller ones keep to the ladder, which serves a tween without rasterising it again.
constexpr float LeastExactPixels = 128.0f * 128.0f;
/// How far a raster's size may be from the drawn size, in pixels, for it to count as drawn at its size.
constexpr float ExactTolerance = 0.5f;
constexpr float LongestSidePixels = 4000.0f;
constexpr float LargestEm = 700.0f;
constexpr float OutlineSteps = 200.0f;
constexpr float WidestOutline = 0.5f;

/// The budget for single textures, in whole targets.
constexpr float TargetsAlone = 8.0f;
constexpr int FramesUntilStale = 120;

/// The pages hold this many squares as wide as a page. A fight shows more than one square holds, and two pages cost
/// draw calls wherever they alternate, so one page is as tall as the renderer allows.
constexpr int SquaresOfPages = 2;

Atlas atlasFor(SDL_Renderer& renderer, float pixelScale)
{
    constexpr float LargestScaleForSmallPage = 0.6f;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    const auto fitting = [](int side, int most) { return most > 0 ? std::min(side, most) : side; };
    const int width = fitting(pixelScale <= LargestScaleForSmallPage ? 2048 : 4096, info.max_texture_width);
    const int height = fitting(width * SquaresOfPages, info.max_texture_height);
    return {renderer, width, height / width * width};
}

bool isShown(const Object& root)
{
    return root.IsActiveSelf() && !root.IsBeingDestroyed();
}

/// The newest root object that is shown and not kept across loads.
Object* screenInFront()
{
    const auto& roots = Scene::Roots();
    const auto front = std::find_if(roots.rbegin(), roots.rend(),
                                    [](const Object* root) { return isShown(*root) && !root->IsKeptAcrossLoads(); });
    return front == roots.rend() ? nullptr : *front;
}

} // namespace

RasterCache::RasterCache(SDL_Renderer& renderer, float pixelScale, Pacing pacing, DrawStats& stats)
    : _pixelScale(pixelScale), _pacing(pacing), _stats(stats), _atlas(atlasFor(renderer, pixelScale))
{
    static std::uint64_t made = 0;
    _id = ++made;
}

void RasterCache::BeginFrame()
{
    ++_frame;
    _rescalesLeft = RescalesPerFrame;
    if (_pacing == Pacing::Exact) {
        return;
    }
    auto& library = Shared<PictureLibrary>();
    const PictureLibrary::Preloads wishes = library.TakePreloads();
    if (wishes.empty()) {
        return;
    }
    const DrawStats before = _stats;
    Object* screen = screenInFront();
    for (const auto& [wanted, withSilhouette] : wishes) {
        const auto [index, scale] = wanted;
        for (int silhouette = 0; silhouette <= int(withSilhouette); ++silhouette) {
            preload(entryFor(library.At(index), silhouette), scale, screen);
        }
    }
    _stats = before;
}

void RasterCache::PassOnPreloads() const
{
    for (const Entry& entry : _pictures) {
        if (isPreloaded(entry)) {
            for (const float scale : entry.preloadedScales) {
                Shared<PictureLibrary>().Preload(entry.subject.picture->name, entry.subject.silhouette, scale);
            }
        }
    }
}

const Region& RasterCache::ForPicture(const PictureSource& picture, bool silhouette, float scale)
{
    return picture.white ? _atlas.White() : resolve(entryFor(picture, silhouette), scale, 1.0f);
}

const Region& RasterCache::ForGlyph(char32_t code, float outline, float size, float scale)
{
    const auto steps = std::uint64_t(std::min(outline, WidestOutline) * OutlineSteps + 0.5f);
    Entry& entry = _glyphs[steps << 32 | code];
    entry.subject = {.code = code, .outline = float(steps) / OutlineSteps};
    entry.largestScale = LargestEm;
    return resolve(entry, size * scale, size);
}

RasterCache::Entry& RasterCache::entryFor(const PictureSource& picture, bool silhouette)
{
    const std::size_t index = picture.index * 2 + (silhouette ? 1 : 0);
    if (index >= _pictures.size()) {
        _pictures.resize(index + 1);
    }
    Entry& entry = _pictures[index];
    if (!entry.subject.picture) {
        const Vec2 size = picture.frame.Size();
        entry.subject = {&picture, silhouette};
        entry.largestScale = std::min(std::sqrt(LargestArea / (size.x * size.y)),
                                      LongestSidePixels / (std::max(size.x, size.y) * _pixelScale));
    }
    return entry;
}

bool RasterCache::IsPreloaded(const PictureSource& picture, bool silhouette) const
{
    const std::size_t index = picture.index * 2 + (silhouette ? 1 : 0);
    return index < _pictures.size() && isPreloaded(_pictures[index]);
}

bool RasterCache::isPreloaded(const Entry& entry)
{
    return std::ranges::any_of(entry.preloadedFor,
                               [](const Ref<Object>& screen) { return screen && isShown(*screen); });
}

void RasterCache::preload(Entry& entry, float scale, Object* screen)
{
    std::erase_if(entry.preloadedFor, [](const Ref<Object>& gone) { return !gone; });
    if (screen && std::ranges::find(entry.preloadedFor, Ref<Object>(screen)) == entry.preloadedFor.end()) {
        entry.preloadedFor.emplace_back(screen);
    }
    if (std::ranges::find(entry.preloadedScales, scale) == entry.preloadedScales.end()) {
        entry.preloadedScales.push_back(scale);
    }
    scale = std::min(scale, entry.largestScale);
    // Unlike a frame's drawing, which waits to see whether a new scale lasts, a preload is told the scale to come.
    if (auto [raster, misfit] = nearest(entry, scale); raster && misfit <= 1.0f) {
        raster->lastUsed = _frame;
    } else {
        rasterise(entry, ladderScale(entry, scale), Need::Must);
    }
}

std::pair<RasterCache::Raster*, float> RasterCache::nearest(Entry& entry, float scale)
{
    Raster* nearest = nullptr;
    float nearestMisfit = INFINITY;
    const bool exact = wantsExact(entry, scale);
    for (Raster& raster : entry.rasters) {
        float misfit = std::max(scale / (raster.scale * MostMagnified), raster.scale / (scale * MostMinified));
        if (exact) {
            // Any other serves only until the exact one is made.
            misfit = isExact(entry, raster, scale) ? 0.0f : std::max(misfit, std::nextafter(1.0f, 2.0f));
        }
        if (misfit < nearestMisfit || !nearest) {
            nearest = &raster;
            nearestMisfit = misfit;
        }
    }
    return {nearest, nearestMisfit};
}

bool RasterCache::wantsExact(const Entry& entry, float scale) const
{
    if (_atlas.IsPremultiplied() || !entry.subject.picture) {
        return false;
    }
    const Vec2 pixels = entry.subject.picture->frame.Size() * scale * _pixelScale;
    return pixels.x * pixels.y >= LeastExactPixels;
}

bool RasterCache::isExact(const Entry& entry, const Raster& raster, float scale) const
{
    const Vec2 size = entry.subject.picture->frame.Size();
    return std::abs(raster.scale - scale) * std::max(size.x, size.y) * _pixelScale < ExactTolerance;
}

const Region& RasterCache::resolve(Entry& entry, float scale, float restingScale)
{
    scale = std::min(scale, entry.largestScale);
    const auto [nearest, nearestMisfit] = this->nearest(entry, scale);
    if (!nearest) {
        ++(entry.subject.picture ? _stats.firstLoads : _stats.glyphLoads);
        // What first appears small is most often about to grow.
        const float first = ladderScale(entry, _pacing == Pacing::Exact ? scale : std::max(scale, restingScale));
        return *rasterise(entry, first, Need::Must);
    }
    if (nearestMisfit > 1.0f && entry.roomlessUntil <= _frame) {
        const float wish = ladderScale(entry, scale);
        const bool urgent = _pacing == Pacing::Exact || scale > nearest->scale * MostMagnifiedBriefly;
        if (wish != nearest->scale && (urgent || (hasLasted(entry, wish) && _rescalesLeft-- > 0))) {
            // A screenshot has to be right, but a window can show a raster of the wrong scale a little longer.
            if (const Region* region = rasterise(entry, wish, _pacing == Pacing::Exact ? Need::Must : Need::Better)) {
                ++_stats.rescales;
                entry.roomlessTimes = 0;
                return *region;
            }
            // Each try rasterises it anew, so a page that stays full is asked less and less often.
            constexpr int LongestWait = 5;
            entry.roomlessUntil = _frame + (FramesUntilStale << std::min(entry.roomlessTimes++, LongestWait));
        }
    }
    nearest->lastUsed = _frame;
    return nearest->slot.region;
}

float RasterCache::ladderScale(const Entry& entry, float scale) const
{
    if (wantsExact(entry, scale)) {
        return std::min(scale, entry.largestScale);
    }
    constexpr float SmallestScale = 1.0f / 32.0f;
    float rungs = std::ceil(2.0f * std::log2(std::max(scale, SmallestScale) / BaseScale));
    const Vec2 size = (entry.subject.picture ? entry.subject.picture->frame.Size() : Vec2{1.0f}) * scale;
    // The software renderer picks single pixels, and would only skip the extra ones.
    if (size.x * size.y <= LargestOversampled && _atlas.IsPremultiplied()) {
        ++rungs;
    }
    return std::min(BaseScale * std::pow(Rung, rungs), entry.largestScale);
}

bool RasterCache::hasLasted(Entry& entry, float wish) const
{
    if (entry.wishedLast < _frame - 1) {
        entry.wish = wish;
        entry.wishedFirst = _frame;
    }
    if (entry.wish != wish) {
        return false;
    }
    entry.wishedLast = _frame;
    return _frame - entry.wishedFirst >= FramesToSettle;
}

const Region* RasterCache::rasterise(Entry& entry, float scale, Need need)
{
    const Subject& subject = entry.subject;
    const float density = scale * _pixelScale;
    Atlas::Slot slot;
    bool stored = true;
    // A failure leaves a raster that shows nothing, and so is reported only once.
    Guarded([&] {
        Bitmap bitmap =
            TrimmedAndPadded(subject.picture ? RasterisePicture(*subject.picture, density)
                                             : Shared<Font>().Rasterise(subject.code, density, subject.outline));
        if (subject.silhouette) {
            Whiten(bitmap);
        }
        if (_atlas.IsPremultiplied()) {
            Premultiply(bitmap);
        }
        if (!bitmap.IsEmpty()) {
            auto placed = store(bitmap, need);
            stored = placed.has_value();
            if (placed) {
                slot = std::move(*placed);
                slot.region.stored = ++_stores;
            }
        }
    });
    if (!stored) {
        return nullptr;
    }
    entry.rasters.push_back({std::move(slot), scale, _frame});
    return &entry.rasters.back().slot.region;
}

std::optional<Atlas::Slot> RasterCache::store(const Bitmap& bitmap, Need need)
{
    while (_atlas.BelongsOnPage(bitmap)) {
        if (auto slot = _atlas.PutOnPage(bitmap)) {
            return std::move(*slot);
        }
        // A second page costs draw calls wherever the two alternate, so stale rasters go first.
        const bool mayGrow = int(_atlas.PageCount()) * _atlas.PageHeight() < _atlas.PageWidth() * SquaresOfPages;
        // What the last frame showed is most likely to come again in this one, when making it again would take the
        // room of another in turn.
        const bool better = need == Need::Better;
        if (makeRoom(bitmap, mayGrow || better ? _frame - FramesUntilStale : _frame - 1, mayGrow, better)) {
            continue;
        }
        // A raster that only improves on one its picture has is worth neither another texture nor the last raster of
        // another picture, which would then be missing from the frames to come.
        if (better) {
            return std::nullopt;
        }
        if (!mayGrow) {
            break;
        }
        _atlas.AddPage();
    }
    const auto budget =
        std::size_t(TargetsAlone * CanvasSize.x * CanvasSize.y * _pixelScale * _pixelScale) * sizeof(Pixel);
    // What the previous frame showed is most likely still to come in this one.
    while (_atlas.BytesAlone() + bitmap.pixels.size() * sizeof(Pixel) > budget && evictOldestAlone(_frame - 1)) {
    }
    return _atlas.PutAlone(bitmap);
}

float RasterCache::lossOf(const Entry& entry, const Raster& raster, bool preloaded) const
{
    // Counting a raster as a loss of its own keeps the clearing from sweeping away more of the long unused than
    // it must.
    constexpr float EachRaster = 1.0f / 1000.0f;
    constexpr float OnlyRaster = 4.0f;
    constexpr float Preloaded = 2.0f;
    float loss = 1.0f / float(_frame - raster.lastUsed);
    if (entry.rasters.size() == 1) {
        loss *= OnlyRaster;
    }
    if (preloaded) {
        loss *= Preloaded;
    }
    return EachRaster + loss;
}

bool RasterCache::makeRoom(const Bitmap& bitmap, std::int64_t usedBefore, bool sparePreloaded, bool spareOnlyRasters)
{
    std::vector<Atlas::Holder> holders;
    std::vector<std::pair<Entry*, std::size_t>> owners;
    const auto list = [&](Entry& entry) {
        const bool preloaded = isPreloaded(entry);
        for (std::size_t i = 0; i < entry.rasters.size(); ++i) {
            const Raster& raster = entry.rasters[i];
            if (raster.slot.region.texture && !raster.slot.own) {
                const bool stays = (sparePreloaded && preloaded) || raster.lastUsed >= usedBefore ||
                                   (spareOnlyRasters && entry.rasters.size() == 1);
                holders.push_back({&raster.slot, stays ? INFINITY : lossOf(entry, raster, preloaded)});
                owners.emplace_back(&entry, i);
            }
        }
    };
    for (Entry& entry : _pictures) {
        list(entry);
    }
    for (auto& [key, entry] : _glyphs) {
        list(entry);
    }
    std::vector<std::pair<Entry*, std::size_t>> victims;
    for (const std::size_t holder : _atlas.RoomFor(bitmap, holders)) {
        victims.push_back(owners[holder]);
    }
    // From the last raster of each entry back, so that the indices still to come stay valid.
    std::ranges::sort(victims, std::greater{});
    for (const auto& [entry, index] : victims) {
        _atlas.Remove(entry->rasters[index].slot);
        ++_removals;
        entry->rasters.erase(entry->rasters.begin() + std::ptrdiff_t(index));
    }
    return !victims.empty();
}

bool RasterCache::evictOldestAlone(std::int64_t usedBefore)
{
    Entry* owner = nullptr;
    std::size_t oldest = 0;
    const auto consider = [&](Entry& entry) {
        if (isPreloaded(entry)) {
            return;
        }
        for (std::size_t i = 0; i < entry.rasters.size(); ++i) {
            const Raster& raster = entry.rasters[i];
            if (raster.lastUsed < usedBefore && raster.slot.own) {
                usedBefore = raster.lastUsed;
                owner = &entry;
                oldest = i;
            }
        }
    };
    for (Entry& entry : _pictures) {
        consider(entry);
    }
    for (auto& [key, entry] : _glyphs) {
        consider(entry);
    }
    if (!owner) {
        return false;
    }
    _atlas.Remove(owner->rasters[oldest].slot);
    ++_removals;
    owner->rasters.erase(owner->rasters.begin() + std::ptrdiff_t(oldest));
    return true;
}

} // namespace engine
