#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/backend/RasterCache.h"

namespace engine {

/// Turns draw commands into triangles and sends them to SDL, in one call for as long as the texture stays the same.
/// Clipping cuts the triangles here, so it never ends a batch.
class Batcher {
public:
    Batcher(SDL_Renderer& renderer, DrawStats& stats) : _renderer(renderer), _stats(stats) {}

    /// Sums up what `Draw` would send, drawing nothing: the same value means the same pixels, as long as the cache
    /// has stored nothing since.
    std::uint64_t Fingerprint(const DrawList& list, std::span<const DrawCommand> commands, const Affine& toTarget,
                              RasterCache& cache);

    /// Draws some of the list's commands. `toTarget` leads from canvas space to the target's pixels.
    void Draw(const DrawList& list, std::span<const DrawCommand> commands, const Affine& toTarget, RasterCache& cache);

private:
    /// A convex shape. Its corners' `uv` are points of the picture or glyph.
    struct Polygon {
        /// A quad gains at most one corner from each side of two rectangles.
        std::array<MeshVertex, 12> corners;
        int count = 0;

        void ClipTo(const Rect& rect, Vec2 MeshVertex::*space);
        void ClipToSide(Vec2 MeshVertex::*space, int axis, float limit, float inward);
    };

    void addGlyphs(const DrawCommand& run, std::span<const PlacedGlyph> glyphs, RasterCache& cache);
    void addMesh(const DrawCommand& mesh, std::span<const MeshVertex> vertices, std::span<const int> indices,
                 const Region& region);
    void addQuad(const Region& region, const Rect& part, const Affine& toCanvas, const Paint& paint, const Rect& clip);
    void addPolygon(const Region& region, Blend blend);
    void addFan(int corners);
    SDL_Vertex vertexAt(Vec2 position, SDL_Color color, Vec2 uv) const;
    SDL_Color pack(Color color, Blend blend) const;
    void use(SDL_Texture* texture, Blend blend);
    void flush();
    void addToFingerprint(std::span<const std::byte> bytes);

    SDL_Renderer& _renderer;
    DrawStats& _stats;
    /// Set while only summing up.
    std::optional<std::uint64_t> _fingerprint;
    Affine _toTarget;
    bool _premultiplied = false;
    SDL_Texture* _texture = nullptr;
    Blend _blend = Blend::Normal;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    Polygon _polygon;
};

} // namespace engine
