#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace engine {

/// On the field this many art units are one world unit. Below a canvas an art unit is a canvas pixel.
inline constexpr float ArtUnitsPerWorldUnit = 80.0f;

/// The canvas pixels to an art unit at which a picture drawn with that transform to the canvas is rasterised: its
/// longer side's, but a picture stretched into a beam is not rasterised for its length: at most twice the shorter
/// side's. Worked out on the squares, with one root in place of two.
inline float RasterScale(const Affine& toCanvas)
{
    const float x = LengthSquared(toCanvas.x);
    const float y = LengthSquared(toCanvas.y);
    return std::sqrt(std::min(std::max(x, y), 4.0f * std::min(x, y)));
}

struct PictureSource;

/// A handle to an SVG file below resources/art/ ("ui/coin") or to a part of one ("enemies/uni#face"). It is as cheap
/// as a pointer, may be empty, and is valid as long as the engine. Nothing is rasterised until it is drawn.
class Picture {
public:
    Picture() = default;

    /// Throws `ResourceError` when there is no such picture.
    static Picture Load(std::string_view name);
    /// Empty when there is no such picture; a malformed file still throws.
    static Picture Find(std::string_view name);
    /// A white square, one art unit wide, around its pivot.
    static Picture White();

    enum class Variants { Plain, WithSilhouettes };
    /// Has a picture, the parts of a sheet or all of a folder rasterised before the next frame is shown, so that none
    /// of it is first loaded in play. Throws `ResourceError` when the name is none of these.
    static void Preload(std::string_view nameOrFolder, Variants variants = Variants::Plain);
    /// The same for one picture or sheet that is drawn larger or smaller than its art, at `scale` canvas pixels to an
    /// art unit: what a screen that opens in play shows large must be rasterised at its size before.
    static void PreloadAt(std::string_view name, float scale, Variants variants = Variants::Plain);
    /// The same for one picture stretched over a box of that many canvas pixels.
    static void PreloadOver(std::string_view name, Vec2 size, Variants variants = Variants::Plain);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Picture&) const = default;

    const std::string& Name() const;
    /// In art units around the pivot, with y UP as everywhere in the engine. Zero for an empty handle.
    Rect Frame() const;
    Vec2 Size() const { return Frame().Size(); }
    /// The transform that stretches the frame over `target`.
    Affine StretchedOver(const Rect& target) const;

    const PictureSource* Source() const { return _source; }

private:
    explicit Picture(const PictureSource* source) : _source(source) {}

    const PictureSource* _source = nullptr;
};

} // namespace engine
