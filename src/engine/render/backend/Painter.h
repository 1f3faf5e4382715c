#pragma once

#include "engine/render/backend/Batcher.h"
#include "engine/render/backend/Blur.h"

#include <unordered_map>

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
    /// What a blurred picture caught: the sum of what it sends without the pulse, and the sum of the pulse alone and
    /// whole when it was there. The same value means the same pixels.
    struct BlurKey {
        std::uint64_t sum = 0;
        std::optional<std::uint64_t> pulse;

        bool operator==(const BlurKey&) const = default;
        /// Whether pictures caught with this key show `now`, whose pulse may have faded out of the list.
        bool Shows(const BlurKey& now) const { return sum == now.sum && (!now.pulse || pulse == now.pulse); }
    };

    /// What a still picture showed: the same, with the blurred picture under it and the target's size.
    struct StillKey {
        BlurKey sharp;
        std::optional<BlurKey> blurred;
        int width = 0;
        int height = 0;

        bool operator==(const StillKey&) const = default;
        bool Shows(const StillKey& now) const
        {
            return sharp.Shows(now.sharp) && blurred == now.blurred && width == now.width && height == now.height;
        }
    };

    /// The commands below a dialog that pulse (`Paint::pulses`), all of one alpha.
    struct Pulse {
        float alpha = 0.0f;
        /// Where they lie on the canvas.
        Rect bounds;
        bool blurred = false;
        bool sharp = false;
    };

    /// How the pulse is drawn: as it is, not at all, whole, or whole and alone.
    enum class Lit { AsItIs, Dark, Whole, Alone };

    /// What the picture of a dialog's pieces above the last one that moves shows, and where.
    struct Above {
        /// How many of the last commands it shows.
        std::size_t count = 0;
        std::uint64_t sum = 0;
        SDL_Rect area{};
        int width = 0;
        int height = 0;

        bool operator==(const Above& other) const
        {
            return count == other.count && sum == other.sum && SDL_RectEquals(&area, &other.area) &&
                   width == other.width && height == other.height;
        }
    };

    void fitCacheTo(float pixelScale);
    /// Of a dialog's commands, from `dialog` on, the one from which all above the last that moves have drawn the same
    /// for a while and are enough to be worth one picture; `count` when there is none.
    std::size_t steadyAbove(std::size_t dialog, std::size_t still, std::size_t count) const;
    /// Has the picture of the commands from `from` on show what they draw now, made again when they change. False
    /// when they are to be drawn as they are: when they show nowhere, or one of them is not blended as usual.
    bool keptAbove(std::span<const DrawPiece> pieces, std::size_t from, std::size_t count, const Affine& toTarget,
                   int width, int height);
    bool keepAbove(std::span<const DrawPiece> pieces, const Above& above, std::size_t count, const Affine& toTarget);
    /// Where the veils at the foot of the dialog that begins at `dialog` end, when they draw as they did in the frame
    /// before; `dialog` while they fade in or out, or when there are none.
    std::size_t steadyVeils(std::span<const DrawPiece> pieces, std::size_t dialog, const Affine& toTarget);
    /// Follows each command of the dialog that begins at `dialog`, and gives the first from `from` on that has not
    /// drawn the same for a while: the dialog's own pieces below it are kept with what lies below the dialog.
    std::size_t steadyFrom(std::span<const DrawPiece> pieces, std::size_t dialog, std::size_t from, std::size_t count,
                           const Affine& toTarget);
    /// Finds this frame's pulse among the commands before `still` and `blurred`.
    void findPulse(std::span<const DrawPiece> pieces, std::size_t blurred, std::size_t still);
    /// Softens the commands before `blurred` again if they changed.
    void catchBlur(std::span<const DrawPiece> pieces, std::size_t blurred);
    /// Draws the commands before `still` (the blurred picture first, when there is one), from a picture of them kept
    /// while they stay the same.
    void drawStill(std::span<const DrawPiece> pieces, std::size_t blurred, std::size_t still, const Affine& toTarget,
                   int width, int height);
    /// Whether the still picture shows the first of the commands before `still` as they draw now, as `shows` would.
    bool showsFewer(std::span<const DrawPiece> pieces, std::size_t blurred, std::size_t still, const Affine& toTarget,
                    const StillKey& shows);
    void keepStill(std::span<const DrawPiece> pieces, std::size_t blurred, std::size_t still, const Affine& toTarget,
                   int width, int height);
    void drawBehind(std::span<const DrawPiece> pieces, std::size_t blurred, std::size_t still, const Affine& toTarget,
                    Lit lit);
    /// The pieces with the pulse's commands at that alpha, copied into `_pulsed`, which the next call reuses.
    std::vector<DrawPiece> withPulse(std::span<const DrawPiece> pieces, Lit lit);
    /// Of the commands, as `BlurKey` and `StillKey` sum them up.
    BlurKey keyOf(std::span<const DrawPiece> pieces, const Affine& toTarget, bool pulsed);
    /// Where the kept pictures with the pulse and without it differ, in the target's pixels.
    SDL_Rect pulseArea(const Affine& toTarget, int width, int height) const;

    SDL_Renderer& _renderer;
    Pacing _pacing = Pacing::Smooth;
    DrawStats _stats;
    DrawList _list;
    Batcher _batcher;
    std::optional<RasterCache> _cache;
    std::optional<Blur> _blur;
    /// What the blur last caught, and the same with the pulse whole when it pulsed.
    std::optional<BlurKey> _blurred;
    std::optional<Blur> _blurLit;
    /// This frame's pulse, and copies of its commands.
    std::optional<Pulse> _pulse;
    std::vector<DrawCommand> _pulsed;
    /// The still picture, at the target's size, the same with the pulse whole where it differs, and what they show.
    SdlPointer<SDL_Texture> _still;
    SdlPointer<SDL_Texture> _stillLit;
    SDL_Rect _stillLitArea{};
    std::optional<StillKey> _stillShows;
    /// Where the commands that it shows end.
    std::size_t _stillEnd = 0;
    /// What the still commands drew in the frame before, and for how many frames running: a picture is kept once they
    /// have drawn the same `_stillPatience` times, which doubles each time that a picture is shown fewer times.
    std::optional<StillKey> _stillBefore;
    /// What each command from the still ones on drew in the frame before, and for how many frames running, counted up
    /// to its patience: once it has drawn the same that many times, it is kept with the pieces below it or above.
    struct Steady {
        std::uint64_t sum = 0;
        int frames = 0;
        int patience = 0;

        bool Kept() const { return frames >= patience; }
        /// This frame's, from the one of the frame before that drew the same, or else that was at its place.
        static Steady Followed(std::uint64_t sum, const Steady* same, const Steady* there);
    };
    std::vector<Steady> _steady;
    /// Where each sum was among them in the frame before.
    std::unordered_map<std::uint64_t, std::size_t> _drawnBefore;
    /// What the veils at the foot of the dialog drew in the frame before.
    std::uint64_t _veilsBefore = 0;
    /// The picture of the pieces above those that move: where SDL cannot blend a picture of premultiplied colours,
    /// a copy of it unpremultiplied is shown.
    SdlPointer<SDL_Texture> _above;
    SdlPointer<SDL_Texture> _aboveShown;
    std::optional<Above> _aboveShows;
    int _stillSame = 0;
    int _stillPatience = 2;
    int _stillShown = 0;
    float _pixelScale = 0.0f;
    int _framesAtScale = 0;
};

} // namespace engine
