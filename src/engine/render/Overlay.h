#pragma once

#include "engine/render/Bitmap.h"

#include <span>
#include <vector>

namespace engine {

struct OverlayVertex {
    /// In window points, y down.
    Vec2 position{};
    /// From (0, 0) at the top left of the texture to (1, 1).
    Vec2 uv{};
    Pixel color;
};

/// Triangles that a tool lays over the scene, such as the panels of an immediate-mode interface. They are in window
/// points, not in canvas space, so they can fill the bands beside the letterboxed canvas. Each batch shows one of the
/// overlay's textures, tinted by its vertices, through a clip rectangle.
class Overlay {
public:
    struct Batch {
        int texture = 0;
        /// In window points, y down.
        Rect clip;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// With straight alpha. Returns the number by which batches name it. Textures last as long as the overlay.
    int AddTexture(Bitmap bitmap);
    const std::vector<Bitmap>& Textures() const { return _textures; }

    /// Empties the batches, as at the start of each frame.
    void Clear();
    /// The indices count from the first of these vertices. Throws for one that is out of range.
    void Add(std::span<const OverlayVertex> vertices, std::span<const int> indices, int texture, const Rect& clip);

    std::span<const Batch> Batches() const { return _batches; }
    std::span<const OverlayVertex> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }

private:
    std::vector<Bitmap> _textures;
    std::vector<Batch> _batches;
    std::vector<OverlayVertex> _vertices;
    std::vector<int> _indices;
};

} // namespace engine
