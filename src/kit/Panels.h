#pragma once

#include "engine/ui/Slider.h"
#include "kit/Place.h"
#include "kit/Plate.h"
#include "kit/Theme.h"

namespace kit {

/// Bare grounds, by default all of the parent; `AsRow` and `AsColumn` make them arrange their children.
/// A cream or an indigo sheet, which stops the pointer.
engine::ui::Image& Panel(Parent parent, const Place& place = {});
engine::ui::Image& DarkPanel(Parent parent, const Place& place = {});
/// A hollow in a cream panel, for a list or a row of figures.
engine::ui::Image& Well(Parent parent, const Place& place = {});
engine::ui::Image& Card(Parent parent, Tone tone, const Place& place = {});

/// A panel that is a column, 900 wide and as tall as what is built in it, with the title (if any) on a ribbon across
/// its top edge. Inside it is 780 wide. `CloseButton` adds the cross.
Plate& Dialog(Parent parent, std::string_view title, const Place& place = {});
Plate& Dialog(Parent parent, std::string_view title, Tone ribbon, const Place& place = {});

Plate& Ribbon(Parent parent, std::string_view text, Tone tone = Primary, const Place& place = {});
/// For a screen that opens in the middle of play: has a ribbon that tall rasterised ahead.
void PreloadRibbon(Tone tone, float height);
/// A counter: an icon on the end of a dark capsule.
Plate& Pill(Parent parent, std::string_view icon, std::string_view text, const Place& place = {});
/// A disc with a number or a sign.
Plate& Badge(Parent parent, std::string_view text, Tone tone = Primary, const Place& place = {});
/// A small sticker with a word, such as "NEW".
Plate& Tag(Parent parent, std::string_view text, Tone tone = Gold, const Place& place = {});

/// A progress bar from 0 to 1, by default as wide as its parent. Its fill is the descendant "Fill".
engine::ui::Slider& Bar(Parent parent, Tone tone = Jade, const Place& place = {});

} // namespace kit
