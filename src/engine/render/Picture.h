#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace engine {

/// On the field this many art units are one world unit. Below a canvas an art unit is a canvas pixel.
inline constexpr float ArtUnitsPerWorldUnit = 80.0f;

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
