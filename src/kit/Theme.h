#pragma once

#include "engine/core/Color.h"
#include "engine/render/Picture.h"
#include "engine/render/TextStyle.h"

namespace kit {

namespace color {
inline constexpr engine::Color Plum = engine::Color::Hex(0x2b1b33);
inline constexpr engine::Color SoftPlum = engine::Color::Hex(0x66506e);
inline constexpr engine::Color Cream = engine::Color::Hex(0xfff4dc);
inline constexpr engine::Color Vermilion = engine::Color::Hex(0xe8493a);
inline constexpr engine::Color Gold = engine::Color::Hex(0xffc53d);
inline constexpr engine::Color Jade = engine::Color::Hex(0x3fb58b);
inline constexpr engine::Color Indigo = engine::Color::Hex(0x2f3a73);
inline constexpr engine::Color Sky = engine::Color::Hex(0x6fd0e8);
inline constexpr engine::Color Blossom = engine::Color::Hex(0xff9fb4);
/// What lies over a screen behind a dialog.
inline constexpr engine::Color Dim = Plum.WithAlpha(0.72f);
/// Behind light text that lies over the field or a picture: a pill, or the counts at the top of a run.
inline constexpr engine::Color Backing = Plum.WithAlpha(0.7f);
} // namespace color

/// The colours in which buttons, cards, ribbons, badges and bars come. `Primary` is vermilion and `Quiet` cream.
enum Tone { Primary, Quiet, Blue, Jade, Gold, Purple, Orange, Pink, Indigo, Grey };

/// The pictures that come in every tone, for changing an image's tone later.
engine::Picture ButtonPicture(Tone tone);
engine::Picture CardPicture(Tone tone);
engine::Picture RibbonPicture(Tone tone);
engine::Picture BadgePicture(Tone tone);
engine::Picture BarPicture(Tone tone);

/// How a text looks. Start from a preset below: `kit::Heading.Sized(70).In(kit::color::Gold).Left()`.
struct Type {
    float size = 44.0f;
    engine::Color color = engine::White;
    bool outlined = true;
    /// A text that does not wrap shrinks to fit instead.
    bool wraps = false;
    engine::TextAlign align = engine::TextAlign::Centre;

    constexpr Type Sized(float newSize) const { return {newSize, color, outlined, wraps, align}; }
    constexpr Type In(engine::Color newColor) const { return {size, newColor, outlined, wraps, align}; }
    constexpr Type Wrapped() const { return {size, color, outlined, true, align}; }
    constexpr Type Left() const { return {size, color, outlined, wraps, engine::TextAlign::Left}; }
    constexpr Type Right() const { return {size, color, outlined, wraps, engine::TextAlign::Right}; }

    engine::TextStyle Style() const;
};

// Outlined, for any ground.
inline constexpr Type Headline{.size = 92.0f};
inline constexpr Type Heading{.size = 62.0f};
inline constexpr Type Caption{.size = 46.0f};
inline constexpr Type Accent{.size = 46.0f, .color = color::Gold};

// Ink, for cream panels.
inline constexpr Type Strong{.size = 48.0f, .color = color::Plum, .outlined = false};
inline constexpr Type Prose{.size = 42.0f, .color = color::SoftPlum, .outlined = false, .wraps = true};
inline constexpr Type Note = Prose.Sized(33.0f);

} // namespace kit
