#pragma once

#include "kit/ButtonView.h"
#include "kit/Place.h"
#include "kit/Theme.h"

namespace kit {

/// A tone alone, or with more: `{kit::Blue, "ui/video"}`, `kit::Look(kit::Gold).Priced("50")`.
struct Look {
    constexpr Look(Tone tone = Primary, std::string_view icon = {}) : tone(tone), icon(icon) {}

    /// With a coin and that text after the caption.
    constexpr Look Priced(std::string_view text) const
    {
        Look look = *this;
        look.price = text;
        return look;
    }

    Tone tone = Primary;
    /// Before the caption.
    std::string_view icon;
    std::optional<std::string_view> price;
};

/// 136 tall and as wide as it needs, unless given a size; its text and icons grow with its height.
ButtonView& Button(Parent parent, std::string_view caption, const Look& look = {}, const Place& place = {});
/// A square of 124, named after its icon ("ui/gear" gives "gear") unless given a name.
ButtonView& IconButton(Parent parent, std::string_view icon, Tone tone = Quiet, const Place& place = {});
/// A bare picture to tap, such as an arrow; named in the same way.
ButtonView& ArtButton(Parent parent, std::string_view picture, const Place& place = {});
/// The cross on a dialog's corner, named "Close".
ButtonView& CloseButton(Parent dialog);
/// Makes a button of something that exists, such as a card.
ButtonView& AsButton(Parent thing);

/// The dark row along the bottom of a screen, and a tab in it. Switch a tab's highlight on to show it as chosen.
engine::Object& TabBar(Parent parent);
ButtonView& Tab(Parent bar, std::string_view caption, std::string_view icon, const Place& place = {});
/// A tab for a row above a list: indigo, and gold with its highlight on.
ButtonView& PageTab(Parent row, std::string_view caption, std::string_view icon = {}, const Place& place = {});

} // namespace kit
