#pragma once

#include <cstddef>

namespace engine {

/// What drawing has cost.
struct DrawStats {
    /// In the last frame.
    int drawCalls = 0;
    int triangles = 0;
    /// Large tinted or turned over pictures copied plain from a copy made of them, by SDL's software renderer.
    int bakedCopies = 0;
    /// Since the start: pictures that had to be rasterised to be drawn at all, not having been preloaded,
    int firstLoads = 0;
    /// the same for glyphs,
    int glyphLoads = 0;
    /// and either of them rasterised once more for another scale.
    int rescales = 0;
    std::size_t textureBytes = 0;
};

} // namespace engine
