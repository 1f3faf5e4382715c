#pragma once

#include "engine/core/Ref.h"
#include "engine/render/DrawStats.h"
#include "engine/render/backend/Atlas.h"

#include <unordered_map>

namespace engine {

class Object;
struct PictureSource;

/// Whether a frame may make do with a raster of the wrong scale for a moment, or has to be right by itself.
enum class Pacing { Smooth, Exact };

/// The rasters of pictures and glyphs for one size of target. Each is made when first drawn, at one of a ladder of
/// scales half an octave apart, and serves a whole octave. Another is made only for a scale that lasts, so a tween
/// costs none. When the page is full, the rasters that leave room for a new one at the least loss make way: those not
/// used for longest, and rather one of a picture's several scales than its only raster, but never what the last frame
/// showed. A raster that only betters the scale of one its picture has takes the place of nothing but stale rasters of
/// pictures that keep another, and no texture of its own; else the picture makes do a while longer. So one frame
/// cannot set off a run of rasters made again, each in the place of the next one drawn. What was preloaded for a
/// screen is spared while that screen is shown: a preload belongs to the screen in front when it is carried out, the
/// newest root object that is active and not kept across loads.
class RasterCache {
public:
    /// `pixelScale` is the target's pixels to a canvas pixel.
    RasterCache(SDL_Renderer& renderer, float pixelScale, Pacing pacing, DrawStats& stats);

    float PixelScale() const { return _pixelScale; }
    const Atlas& Textures() const { return _atlas; }
    /// Counts the bitmaps put into the textures.
    std::uint64_t Stores() const { return _stores; }
    /// Counts the frames begun.
    std::int64_t Frame() const { return _frame; }
    /// Tells this cache's textures from those of another made before or after it, whose addresses they could take,
    /// and its removals: while both stay, every region keeps its texels.
    std::pair<std::uint64_t, std::uint64_t> TexelsKept() const { return {_id, _removals}; }

    /// Also carries out what `Picture::Preload` has asked for.
    void BeginFrame();
    /// Has what is preloaded here for the screens shown preloaded again, for the cache that replaces this one.
    void PassOnPreloads() const;
    bool IsPreloaded(const PictureSource& picture, bool silhouette) const;

    /// `scale` is canvas pixels to an art unit. A region is valid until the next of these calls, its texture to the
    /// end of the frame.
    const Region& ForPicture(const PictureSource& picture, bool silhouette, float scale);
    /// The region's area is in ems.
    const Region& ForGlyph(char32_t code, float outline, float size, float scale);

private:
    struct Subject {
        const PictureSource* picture = nullptr;
        bool silhouette = false;
        char32_t code = 0;
        float outline = 0.0f;
    };

    struct Raster {
        Atlas::Slot slot;
        /// The scale at which its pixels are the target's.
        float scale = 0.0f;
        std::int64_t lastUsed = 0;
    };

    struct Entry {
        Subject subject;
        std::vector<Raster> rasters;
        float largestScale = 0.0f;
        /// The screens it was preloaded for, and at which scales.
        std::vector<Ref<Object>> preloadedFor;
        std::vector<float> preloadedScales;
        /// The scale that is missing, and the frames through which it has been missed.
        float wish = 0.0f;
        std::int64_t wishedFirst = 0;
        std::int64_t wishedLast = -1;
        /// A better scale found no room on the page that many times in a row: until then it is not looked for again.
        std::int64_t roomlessUntil = 0;
        int roomlessTimes = 0;
    };

    /// Whether a raster has to be made, or only improves on one that its picture has.
    enum class Need { Must, Better };

    Entry& entryFor(const PictureSource& picture, bool silhouette);
    void preload(Entry& entry, float scale, Object* screen);
    static bool isPreloaded(const Entry& entry);
    /// The raster that serves the scale best, and how far it is from serving it well, beyond 1 when it does not.
    std::pair<Raster*, float> nearest(Entry& entry, float scale);
    /// Whether a picture drawn at that scale is rasterised at it, not at a rung of the ladder.
    bool wantsExact(const Entry& entry, float scale) const;
    bool isExact(const Entry& entry, const Raster& raster, float scale) const;
    const Region& resolve(Entry& entry, float scale, float restingScale);
    float ladderScale(const Entry& entry, float scale) const;
    bool hasLasted(Entry& entry, float wish) const;
    /// Null when a better raster found no room.
    const Region* rasterise(Entry& entry, float scale, Need need);
    std::optional<Atlas::Slot> store(const Bitmap& bitmap, Need need);
    /// What it would cost to remove a raster and make it again when it is next needed.
    float lossOf(const Entry& entry, const Raster& raster, bool preloaded) const;
    /// Removes the rasters on the pages that leave room for a bitmap at the least loss, of those used before
    /// `usedBefore`, and with `spareOnlyRasters` only of pictures that keep another. Tells whether any went.
    bool makeRoom(const Bitmap& bitmap, std::int64_t usedBefore, bool sparePreloaded, bool spareOnlyRasters);
    /// Removes the single texture used longest ago, if that was before `usedBefore`.
    bool evictOldestAlone(std::int64_t usedBefore);

    float _pixelScale = 1.0f;
    Pacing _pacing = Pacing::Smooth;
    DrawStats& _stats;
    Atlas _atlas;
    /// Two for each picture: plain and silhouette.
    std::vector<Entry> _pictures;
    std::unordered_map<std::uint64_t, Entry> _glyphs;
    std::int64_t _frame = 0;
    int _rescalesLeft = 0;
    std::uint64_t _stores = 0;
    std::uint64_t _id = 0;
    std::uint64_t _removals = 0;
};

} // namespace engine
