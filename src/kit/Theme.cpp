/*
 * Maps a tone to a part of a picture sheet, and a `Type` to the engine's text style, which leaves
 * out the colour.
 */
#include "kit/Theme.h"

#include <array>
#include <fmt/core.h>

namespace kit {

namespace {

// A text of size 62 may go down to 27.9.
constexpr float SmallestShrink = 0.45f;

engine::Picture toned(std::string_view sheet, Tone tone)
{
    // Must keep the order of `Tone`, whose value is the index: `Jade` is 3 and loads
    // "ui/button#jade". `at` throws for a value past the end.
    constexpr std::array parts{"red", "cream", "blue", "jade", "gold", "purple", "orange", "pink", "indigo", "grey"};
    return engine::Picture::Load(fmt::format("ui/{}#{}", sheet, parts.at(tone)));
}

} // namespace

engine::Picture ButtonPicture(Tone tone)
{
    return toned("button", tone);
}

engine::Picture CardPicture(Tone tone)
{
    return toned("card", tone);
}

engine::Picture RibbonPicture(Tone tone)
{
    return toned("ribbon", tone);
}

engine::Picture BadgePicture(Tone tone)
{
    return toned("badge", tone);
}

engine::Picture BarPicture(Tone tone)
{
    return toned("bar", tone);
}

engine::TextStyle Type::Style() const
{
    return {.size = size,
            .minSize = size * SmallestShrink,
            .align = align,
            .wrap = wraps,
            .outline = outlined ? engine::TextStyle::UsualOutline : 0.0f};
}

} // namespace kit
