/*
 * Builds the switch and the text field from pictures and boxes, and hands back references to the
 * parts that callers go on to animate or restyle.
 */
#include "kit/Inputs.h"

#include "engine/ui/Mask.h"
#include "kit/Labels.h"
#include "kit/Pictures.h"

namespace kit {

namespace ui = engine::ui;
using engine::Picture;

namespace {
constexpr float FieldBorder = 36.0f;
constexpr float FieldLineHeight = 54.0f;
constexpr Vec2 FieldMargin{26.0f, 24.0f};
/// Leaves the caret room inside the clip.
constexpr Vec2 CaretMargin{6.0f, 0.0f};
} // namespace

SwitchParts Switch(Parent parent, float travel, const Place& place)
{
    ui::Image& track = Art(parent, "ui/switch#off", place.Or("Switch", {}));
    // Starts on the left, to match the track's off picture; moving it and changing the picture are
    // left to the caller.
    ui::Image& thumb = Icon(track, "ui/badge#cream", 104, {.name = "Thumb", .at = {-travel, 0}});
    return {.toggle = track.GetObject().Add<ui::Toggle>(),
            .track = track,
            .thumb = thumb.GetRect(),
            .on = Picture::Load("ui/switch#on"),
            .off = track.GetPicture()};
}

FieldParts TextField(Parent parent, std::string_view placeholder, int lines, const Place& place)
{
    const bool multiline = lines > 1;
    // One line gives 54 + 48 = 102, three give 162 + 48 = 210. A height in `place` goes before
    // this.
    const float height = FieldLineHeight * static_cast<float>(lines) + 2 * FieldMargin.y;
    ui::Image& box = Sliced(parent, Picture::Load("ui/field"), FieldBorder, place.Or("Field", {Full, height}));
    // The mask clips to the box less its margins, so long text does not run over the border.
    auto& window = Box(box, {.name = "Window", .margin = FieldMargin}).Add<ui::Mask>();

    engine::TextStyle style = Prose.Left().Style();
    style.wrap = multiline;
    style.verticalAlign = multiline ? engine::TextVerticalAlign::Top : engine::TextVerticalAlign::Middle;
    // Shares its style and margin with the typed text, so that both start at the same spot.
    auto& hint = Box(window, {.name = "Placeholder", .margin = CaretMargin})
                     .Add<ui::Text>(placeholder, style, color::SoftPlum.WithAlpha(0.65f));
    auto& text = Box(window, {.name = "Text", .margin = CaretMargin}).Add<ui::Text>("", style, color::Plum);
    return {.field = box.GetObject().Add<ui::TextField>({.text = &text, .placeholder = &hint, .multiline = multiline}),
            .background = box,
            .placeholder = hint};
}

} // namespace kit
