#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/backend/RasterCache.h"

#include <deque>

namespace engine {

/// A plain colour over exactly the whole canvas, blended as usual. Veils that lie over one another are filled as one.
bool IsVeil(const DrawList& list, const DrawCommand& command);

/// Turns draw commands into triangles and sends them to SDL, in one call for as long as the texture stays the same.
/// Clipping cuts the triangles here, so it never ends a batch. A command on the texture of the batch under way joins
/// it ahead of its turn when it overlaps none of the commands that it passes, which the eye cannot tell.
class Batcher {
public:
    Batcher(SDL_Renderer& renderer, DrawStats& stats);

    /// Sums up what `Draw` would send, drawing nothing: the same value means the same pixels, as long as the cache
    /// has stored nothing since.
    std::uint64_t Fingerprint(std::span<const DrawPiece> pieces, const Affine& toTarget, RasterCache& cache);

    /// Where the pieces' commands show, on the canvas, and whether all of them are blended as usual.
    std::pair<Rect, bool> Footprint(std::span<const DrawPiece> pieces, RasterCache& cache);

    /// Draws the pieces' commands in order. `toTarget` leads from canvas space to the target's pixels.
    void Draw(std::span<const DrawPiece> pieces, const Affine& toTarget, RasterCache& cache);

private:
    /// A command's texture and where it may show, worked out before any is drawn.
    struct Planned {
        const DrawCommand* command = nullptr;
        /// Whose clips, vertices and glyphs the command names.
        const DrawList* list = nullptr;
        SDL_Texture* texture = nullptr;
        Blend blend = Blend::Normal;
        Rect bounds;
        /// Into `_glyphRegions` for a run of glyphs, whose texture is null when they lie on several.
        std::size_t firstRegion = 0;
        /// Never drawn ahead of its turn, nor passed.
        bool fixed = false;
    };

    /// A convex shape. Its corners' `uv` are points of the picture or glyph.
    struct Polygon {
        /// A quad gains at most one corner from each side of two rectangles.
        std::array<MeshVertex, 12> corners;
        int count = 0;

        void ClipTo(const Rect& rect, Vec2 MeshVertex::*space);
        void ClipToSide(Vec2 MeshVertex::*space, int axis, float limit, float inward);
    };

    void plan(std::span<const DrawPiece> pieces, RasterCache& cache);
    void planGlyphs(const DrawList& list, const DrawCommand& run, RasterCache& cache, Planned& planned);
    bool mayJoin(const Planned& planned, const Planned& batch) const;
    /// The command of that index among those being drawn.
    void add(std::size_t index);
    void addGlyphs(const DrawList& list, const DrawCommand& run, std::size_t firstRegion);
    void addMesh(const DrawCommand& mesh, std::span<const MeshVertex> vertices, std::span<const int> indices,
                 const Rect& clip, const Region& region);
    void addQuad(const Region& region, const Rect& part, const Affine& toCanvas, const Paint& paint, const Rect& clip);
    /// A quad that the clip leaves whole.
    void addUncut(const Region& region, const Rect& part, const Affine& toCanvas, const Paint& paint);
    enum class Snapped { No, Yes, ToNothing };
    /// What a snapped quad copies: whole texels, turned over as the target shows them, and tinted.
    struct Copy {
        SDL_Rect texels{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color color{};
    };
    /// A copy of texels made tinted and turned over as they are drawn, which SDL's software renderer then copies
    /// plain, several times faster.
    struct Baked {
        SDL_Texture* source = nullptr;
        Copy copy;
        /// Of the cache when it was made: the texels may be another picture's since.
        std::pair<std::uint64_t, std::uint64_t> texelsKept;
        SdlPointer<SDL_Texture> texture;
        std::int64_t firstUsed = 0;
        std::int64_t lastUsed = 0;
    };
    /// Under SDL's software renderer, which copies an upright rectangle of whole pixels many times faster than it
    /// fills two triangles, and fastest of all unscaled: moves an upright quad's edges, mirrored or not, to whole
    /// pixels and its picture's to whole texels, and a whole picture drawn within half a pixel of its raster's size to
    /// that size. Tells whether the quad was one, and whether it still covers a pixel.
    Snapped snapUpright(std::array<SDL_Vertex, 4>& corners, bool whole, Copy& copy) const;
    /// The copy of the current texture's texels as they are drawn, once they have been drawn so in the frame before.
    SDL_Texture* bakedFor(const Copy& copy);
    void useBaked(std::array<SDL_Vertex, 4>& corners, SDL_Texture* baked, const Copy& copy, Blend blend);
    /// Under SDL's software renderer, which fills triangles that are not an upright rectangle many times slower than
    /// it turns and copies a picture: copies a quad that is a turned or mirrored rectangle of whole texels, and tells
    /// whether it was one.
    bool copyTurned(const std::array<SDL_Vertex, 4>& corners, Blend blend);
    /// Under SDL's software renderer a plain colour fills its rectangle or triangles without a texture, several
    /// times faster than it copies or samples white texels: null for the atlas's white square drawn over.
    SDL_Texture* textureFor(const Region& region, Blend blend) const;
    void addPolygon(const Region& region, Blend blend);
    /// Under SDL's software renderer, splits the triangles from that index on that are too large for it to fill.
    void splitLarge(std::size_t firstIndex);
    void addFan(int corners);
    SDL_Vertex vertexAt(Vec2 position, SDL_Color color, Vec2 uv) const;
    SDL_Color pack(Color color, Blend blend) const;
    /// `opaque` copies the texels as they are, which SDL's software renderer does fastest.
    void use(SDL_Texture* texture, Blend blend, bool opaque = false);
    void flush();
    /// Under SDL's software renderer, which fills triangles of a plain colour one pixel at a time through several
    /// calls: fills a batch of meshes' triangles that cover many pixels on the processor, several times faster, and
    /// copies them over the target in one. Tells whether it did.
    bool fillOnProcessor();
    void addToFingerprint(std::span<const std::byte> bytes);

    SDL_Renderer& _renderer;
    DrawStats& _stats;
    bool _isSoftware = false;
    /// Set while only summing up.
    std::optional<std::uint64_t> _fingerprint;
    Affine _toTarget;
    bool _premultiplied = false;
    SDL_Texture* _texture = nullptr;
    Blend _blend = Blend::Normal;
    bool _opaque = false;
    /// The batch under way holds quads, which SDL's software renderer may copy or fill as rectangles.
    bool _quads = false;
    Region _white;
    RasterCache* _cache = nullptr;
    std::vector<Baked> _baked;
    SdlPointer<SDL_Texture> _filled;
    std::vector<int> _split;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    Polygon _polygon;
    std::vector<Planned> _plans;
    /// The veils that stand for several over one another, which the plans point to.
    std::deque<DrawCommand> _veils;
    /// A copy of each command's region, which the cache may move.
    std::vector<Region> _regions;
    std::vector<Region> _glyphRegions;
    std::vector<bool> _drawn;
    std::vector<Rect> _passed;
};

} // namespace engine
