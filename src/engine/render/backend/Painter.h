#pragma once

#include "engine/render/backend/Batcher.h"
#include "engine/render/backend/Blur.h"

namespace engine {

/// From canvas space to the pixels (y down) of a target that shows all of the canvas in its middle.
Affine Letterbox(Vec2 targetSize);

/// Draws the scene with an SDL renderer, which must outlive it.
class Painter {
public:
    Painter(SDL_Renderer& renderer, Pacing pacing) : _renderer(renderer), _pacing(pacing), _batcher(renderer, _stats) {}

    /// Makes the textures for a target of that size ahead of the first frame, which would otherwise take that time.
    void Prepare(int width, int height);
    /// Fills the renderer's current target, which is of that size.
    void DrawScene(int width, int height);
    const DrawStats& Stats() const { return _stats; }

private:
    void fitCacheTo(float pixelScale);

    SDL_Renderer& _renderer;
    Pacing _pacing = Pacing::Smooth;
    DrawStats _stats;
    DrawList _list;
    Batcher _batcher;
    std::optional<RasterCache> _cache;
    std::optional<Blur> _blur;
    /// Of what the blur last caught, with the cache's count of stores then.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> _blurred;
    float _pixelScale = 0.0f;
    int _framesAtScale = 0;
};

} // namespace engine
