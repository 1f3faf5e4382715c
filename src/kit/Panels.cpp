/*
 * Builds the grounds that content sits on, and the small plates and bars that show a value.
 * Sheets, wells and cards are sliced pictures; the composed ones put a text or an icon on such a
 * ground and return a `Plate` that ties them together. Ribbon, pill, badge, tag and bar take their
 * proportions from the height asked for, or from a usual one.
 */
#include "kit/Panels.h"

#include "kit/Containers.h"
#include "kit/Labels.h"
#include "kit/Pictures.h"

namespace kit {

using namespace engine::ui;
using engine::Object;
using engine::Picture;

namespace {

constexpr float PanelBorder = 72.0f;
constexpr float WellBorder = 38.0f;
constexpr float CardBorder = 46.0f;
constexpr float BarBorder = 20.0f;
constexpr float BarHeight = 48.0f;
constexpr float BarRim = 7.0f;

constexpr float DialogWidth = 900.0f;
constexpr float DialogRibbonWidth = 720.0f;
constexpr float RibbonHeight = 150.0f;
// Serves as the picture's unstretched border and as the text's side padding, which keeps the title
// off the tails.
constexpr float RibbonTail = 98.0f;

Image& sheet(Parent parent, std::string_view picture, const Place& place)
{
    Image& image = Sliced(parent, Picture::Load(picture), PanelBorder, place.Or("Panel", {}));
    // Stops touches from passing through the sheet to what is behind it.
    image.GetObject().Add<Blocker>();
    return image;
}

/// What parts are proportioned by: the height asked for, if it is a number.
float heightOf(const Place& place, float usual)
{
    // A height that is not a positive number falls back to `usual`.
    return place.size.y > 0.0f ? place.size.y : usual;
}

} // namespace

Image& Panel(Parent parent, const Place& place)
{
    return sheet(parent, "ui/panel", place);
}

Image& DarkPanel(Parent parent, const Place& place)
{
    return sheet(parent, "ui/panel_dark", place);
}

Image& Well(Parent parent, const Place& place)
{
    return Sliced(parent, Picture::Load("ui/well"), WellBorder, place.Or("Well", {}));
}

Image& Card(Parent parent, Tone tone, const Place& place)
{
    return Sliced(parent, CardPicture(tone), CardBorder, place.Or("Card", {}));
}

Plate& Dialog(Parent parent, std::string_view title, const Place& place)
{
    return Dialog(parent, title, Primary, place);
}

Plate& Dialog(Parent parent, std::string_view title, Tone ribbon, const Place& place)
{
    Image& panel = Panel(parent, place.Or("Dialog", {DialogWidth, Hug}));
    // A title needs 120 at the top, to clear the part of the ribbon that hangs into the panel;
    // without one 70 is enough.
    AsColumn(panel, {.gap = 32, .padding = {60, title.empty() ? 70.0f : 120.0f, 60, 84}});
    // Built even without a title, because the dialog's `Plate` takes its text from the ribbon; an
    // empty one is then switched off.
    Plate& banner = Ribbon(panel, title, ribbon, {.anchor = Top, .at = {0, 66}, .size = {DialogRibbonWidth, Auto}});
    banner.GetObject().SetActive(!title.empty());
    return panel.GetObject().Add<Plate>(panel, banner.Text);
}

Plate& Ribbon(Parent parent, std::string_view text, Tone tone, const Place& place)
{
    const float scale = heightOf(place, RibbonHeight) / RibbonHeight;
    Object& ribbon = Box(parent, place.Or("Ribbon", {Hug, RibbonHeight}), Vec2{520, RibbonHeight} * scale);
    auto& image = ribbon.Add<Image>(
        {.picture = RibbonPicture(tone), .borders = {.left = RibbonTail, .right = RibbonTail}, .borderScale = scale});
    // The 20 at the bottom raises the title by 10 at the usual height.
    AsRow(ribbon, {.padding = {RibbonTail * scale, 0, RibbonTail * scale, 20 * scale}});
    return ribbon.Add<Plate>(image, Label(ribbon, text, Heading.Sized(68 * scale), {.name = "Title"}));
}

void PreloadRibbon(Tone tone, float height)
{
    // The same ratio as the scale in `Ribbon`, so the two must change together: a height of 300
    // asks for 2.
    Picture::PreloadAt(RibbonPicture(tone).Name(), height / RibbonHeight);
}

Plate& Pill(Parent parent, std::string_view icon, std::string_view text, const Place& place)
{
    const float height = heightOf(place, 80);
    Image& capsule = Capsule(parent, color::Backing, place.Or("Pill", {280, height}));
    // The left padding equals the icon's size, so the value stays clear of it. At a height of 80
    // both are 88, and the icon sticks out 6.4 past the left end.
    AsRow(capsule, {.padding = {height * 1.1f, 0, height * 0.35f, 0}, .align = Right});
    Text& value = Label(capsule, text, Caption.Sized(height * 0.58f), {.name = "Value"});
    Image& image = Icon(capsule, icon, height * 1.1f, {.anchor = Left, .at = {-height * 0.08f, 0}});
    return capsule.GetObject().Add<Plate>(capsule, value, &image);
}

Plate& Badge(Parent parent, std::string_view text, Tone tone, const Place& place)
{
    const float size = heightOf(place, 76);
    auto& disc = Box(parent, place.Or("Badge", {size, size})).Add<Image>({.picture = BadgePicture(tone)});
    // The fixed room, about 55 by 68 on a disc of 76, makes a longer text shrink to stay on the
    // disc.
    Text& label = Label(disc, text, Caption.Sized(size * 0.55f), {.size = Vec2{0.72f, 0.9f} * size});
    return disc.GetObject().Add<Plate>(disc, label);
}

Plate& Tag(Parent parent, std::string_view text, Tone tone, const Place& place)
{
    const float height = heightOf(place, 60);
    Image& card = Card(parent, tone, place.Or("Tag", {Hug, height}));
    // The sliver at the bottom, 3.6 at a height of 60, raises the word by half as much.
    AsRow(card, {.padding = {height * 0.35f, 0, height * 0.35f, height * 0.06f}});
    return card.GetObject().Add<Plate>(card, Label(card, text, Caption.Sized(height * 0.52f)));
}

Slider& Bar(Parent parent, Tone tone, const Place& place)
{
    Image& track = Capsule(parent, color::Plum, place.Or("Bar", {Full, BarHeight}));
    // The fill starts as a dot before the groove, so that it is never too short for its round ends.
    const float dot = heightOf(place, BarHeight) - 2 * BarRim;
    // At the usual 48 the dot is 34, and the groove runs from 41 after the track's left end to 7
    // before its right. The fill reaches 34 back from the groove's start, so a full bar lies 7
    // inside the track at both ends and an empty one is still a dot.
    Object& groove = Box(track, {.name = "Groove", .at = {dot / 2, 0}, .margin = {BarRim + dot / 2, BarRim}});
    auto& fill = Box(groove, {.name = "Fill", .at = {-dot / 2, 0}, .margin = {-dot / 2, 0}})
                     .Add<Image>({.picture = BarPicture(tone),
                                  .borders = engine::Borders::All(BarBorder),
                                  .borderScale = heightOf(place, BarHeight) / BarBorder});
    return track.GetObject().Add<Slider>({.fill = &fill.GetRect()});
}

} // namespace kit
