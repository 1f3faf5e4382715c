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
    /// What a still picture showed: the sum of what it sends, the blurred picture under it, the cache's count of
    /// stores and the target's size. The same value means the same pixels.
    struct StillKey {
        std::uint64_t sum = 0;
        std::optional<std::pair<std::uint64_t, std::uint64_t>> blurred;
        std::uint64_t stores = 0;
        int width = 0;
        int height = 0;

        bool operator==(const StillKey&) const = default;
    };

    void fitCacheTo(float pixelScale);
    /// Softens the commands before `blurred` again if they changed.
    void catchBlur(std::span<const DrawPiece> pieces, std::size_t blurred);
    /// Draws the commands before `still` (the blurred picture first, when there is one), from a picture of them kept
    /// while they stay the same.
    void drawStill(std::span<const DrawPiece> pieces, std::size_t blurred, std::size_t still, const Affine& toTarget,
                   int width, int height);
    void keepStill(std::span<const DrawPiece> pieces, std::size_t blurred, std::size_t still, const Affine& toTarget,
                   int width, int height);
    void drawBehind(std::span<const DrawPiece> pieces, std::size_t blurred, std::size_t still, const Affine& toTarget);

    SDL_Renderer& _renderer;
    Pacing _pacing = Pacing::Smooth;
    DrawStats _stats;
    DrawList _list;
    Batcher _batcher;
    std::optional<RasterCache> _cache;
    std::optional<Blur> _blur;
    /// Of what the blur last caught, with the cache's count of stores then.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> _blurred;
    /// The still picture, at the target's size, and what it shows.
    SdlPointer<SDL_Texture> _still;
    std::optional<StillKey> _stillShows;
    /// What the still commands drew in the frame before, and for how many frames running: a picture is kept once they
    /// have drawn the same `_stillPatience` times, which doubles each time that a picture is shown fewer times.
    std::optional<StillKey> _stillBefore;
    int _stillSame = 0;
    int _stillPatience = 2;
    int _stillShown = 0;
    float _pixelScale = 0.0f;
    int _framesAtScale = 0;
};

} // namespace engine
