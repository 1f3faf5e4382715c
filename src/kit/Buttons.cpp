/*
 * Builds the buttons and tabs of the kit. A builder makes or takes an object, hangs its pictures
 * and texts on it and adds a `ButtonView` last, because the view keeps its parts as a const set
 * that must be complete by then. Most measures come from one scale, the height asked for over the
 * usual 136, so text, icons and padding grow together. What a builder does not fill in stays null
 * in the view's options.
 */
#include "kit/Buttons.h"

#include "kit/Containers.h"
#include "kit/Labels.h"
#include "kit/Pictures.h"

namespace kit {

using namespace engine::ui;
using engine::Object;

namespace {

constexpr float ButtonHeight = 136.0f;
constexpr float IconButtonSize = 124.0f;
constexpr float TabBarHeight = 190.0f;
constexpr float TabBorder = 52.0f;
// The bottom one is wider to take in the lip and the shadow.
constexpr engine::Borders ButtonBorders{.left = 44, .right = 44, .top = 44, .bottom = 56};
/// The face's middle lies this far above the picture's, which has a lip and a shadow below.
constexpr float FaceLift = 9.0f;

// "ui/gear" gives "gear" and "ui/badge#red" gives "red". With neither sign, `npos + 1` wraps round
// to 0 and the whole name is kept. The result points into the caller's text.
std::string_view nameOf(std::string_view picture)
{
    return picture.substr(picture.find_last_of("/#") + 1);
}

/// How large a button is beside the usual one.
float scaleOf(const Place& place)
{
    // 272 gives 2; a height that is not a positive number counts as the usual one.
    return place.size.y > 0.0f ? place.size.y / ButtonHeight : 1.0f;
}

/// Outlines stay much the same on a large button.
float rimOf(float scale)
{
    // A scale of 0.5 stays 0.5, while 2 is held at 1.15.
    return std::min(scale, 1.15f);
}

Image& addFace(Object& object, Tone tone, float scale)
{
    return object.Add<Image>({.picture = ButtonPicture(tone), .borders = ButtonBorders, .borderScale = rimOf(scale)});
}

/// Fills a button with a row of its icon, caption and price.
void addContent(Object& button, std::string_view caption, const Look& look, float scale, ButtonView::Options& parts)
{
    const float side = 40 * scale;
    // The bottom padding is twice the lift because centred content moves by half of it: 18 at
    // scale 1 raises the row by 9, onto the face's middle.
    AsRow(button, {.gap = 12 * scale, .padding = {side, 0, side, 2 * FaceLift * rimOf(scale)}});
    const Type type = (look.tone == Quiet ? Strong : Caption).Sized(54 * scale);
    if (!look.icon.empty()) {
        parts.icon = &Icon(button, look.icon, 76 * scale);
    }
    parts.caption = &Label(button, caption, type, {.name = "Caption"});
    // The caption is built even when empty, so the view has one to fill later. It is switched off
    // only beside an icon or a price.
    if (caption.empty() && (parts.icon || look.price)) {
        parts.caption->GetObject().SetActive(false);
    }
    // Tests whether a price was given, not its text: an empty one still brings the coin.
    if (look.price) {
        Icon(button, "ui/coin", 60 * scale, {.name = "Coin"});
        parts.price = &Label(button, *look.price, type, {.name = "Price"});
    }
}

} // namespace

ButtonView& Button(Parent parent, std::string_view caption, const Look& look, const Place& place)
{
    const float scale = scaleOf(place);
    Object& button = Box(parent, place.Or("Button", {Hug, ButtonHeight}), Vec2{320, ButtonHeight} * scale);
    ButtonView::Options parts{.background = &addFace(button, look.tone, scale), .disabled = ButtonPicture(Grey)};
    addContent(button, caption, look, scale, parts);
    return button.Add<ButtonView>(parts);
}

ButtonView& IconButton(Parent parent, std::string_view icon, Tone tone, const Place& place)
{
    // The defaults go in before the scale is taken, so a plain one is 124 / 136, about 0.91, and
    // its icon about 77.
    const Place square = place.Or(nameOf(icon), {IconButtonSize, IconButtonSize});
    const float scale = scaleOf(square);
    Object& button = Box(parent, square);
    Image& face = addFace(button, tone, scale);
    Image& image = Icon(button, icon, 84 * scale, {.at = {0, FaceLift * rimOf(scale)}});
    return button.Add<ButtonView>({.background = &face, .icon = &image, .disabled = ButtonPicture(Grey)});
}

ButtonView& ArtButton(Parent parent, std::string_view picture, const Place& place)
{
    return AsButton(Art(parent, picture, place.Or(nameOf(picture), {})));
}

ButtonView& CloseButton(Parent dialog)
{
    // Shifted 34 right and up, so the disc reaches past the dialog's corner.
    const Place corner{.name = "Close", .anchor = TopRight, .at = {34, 34}, .size = {112, 112}};
    Image& disc = Art(dialog, "ui/badge#red", corner);
    return disc.GetObject().Add<ButtonView>({.background = &disc, .icon = &Icon(disc, "ui/close", 62)});
}

ButtonView& AsButton(Parent thing)
{
    return thing.Get().Add<ButtonView>({.background = thing.Get().Find<Image>()});
}

Object& TabBar(Parent parent)
{
    Object& bar =
        AsRow(Solid(parent, color::Plum, {.name = "Tabs", .anchor = Bottom, .size = {Full, TabBarHeight}}), {.gap = 0});
    // Keeps a touch that misses the tabs from reaching what lies behind the bar.
    bar.Add<Blocker>();
    return bar;
}

ButtonView& Tab(Parent bar, std::string_view caption, std::string_view icon, const Place& place)
{
    Object& tab = Box(bar, place.Or(caption, {Full, Full}));
    // The negative margin reaches 22 past the tab above and below; moved up by 12, that makes 34
    // above and 10 below.
    Image& highlight = Sliced(tab, engine::Picture::Load("ui/tab"), TabBorder,
                              {.name = "Highlight", .at = {0, 12}, .margin = {6, -22}});
    highlight.GetObject().SetActive(false);
    Image& image = Icon(tab, icon, 104, {.at = {0, 28}});
    Text& label = Label(tab, caption, Caption.Sized(42).In(color::Cream), {.anchor = Bottom, .at = {0, 14}});
    return tab.Add<ButtonView>({.caption = &label, .icon = &image, .highlight = &highlight});
}

ButtonView& PageTab(Parent row, std::string_view caption, std::string_view icon, const Place& place)
{
    const Place sized = place.Or(caption.empty() ? nameOf(icon) : caption, {Full, 112});
    const float scale = scaleOf(sized);
    Object& tab = Box(row, sized);
    ButtonView::Options parts{.background = &addFace(tab, Indigo, scale)};
    // The gold face has a child of its own, so switching it on or off leaves the indigo one as it
    // is.
    parts.highlight = &addFace(Box(tab, Cover.Or("Highlight", {})), Gold, scale);
    parts.highlight->GetObject().SetActive(false);
    addContent(tab, caption, {Indigo, icon}, scale, parts);
    return tab.Add<ButtonView>(parts);
}

} // namespace kit
