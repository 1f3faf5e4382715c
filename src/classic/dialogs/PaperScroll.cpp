/*
 * Builds a paper sheet between two rods and the Scroll component that unrolls it. Both public
 * builders go through build and differ only in whether the sheet gets a message text.
 */
#include "classic/dialogs/PaperScroll.h"

#include "engine/scene/Object.h"
#include "engine/ui/Mask.h"
#include "foundation/widgets/Widgets.h"

namespace classic {

namespace {

constexpr float UnrollSeconds = 0.25f;
constexpr float Line = 8.0f;
constexpr float RodHeight = 60.0f;
constexpr float RodOverhang = 36.0f;

// Centres a rod half its height beyond the given edge, 30 up for the top and 30 down for the
// other. It overhangs the paper on both sides: for a width of 600 it is 600 + 2 * 36 = 672 wide.
void addRod(engine::Object& paper, engine::Vec2 edge, float width)
{
    const float outwards = edge == kit::Top ? RodHeight / 2 : -RodHeight / 2;
    auto& rod = kit::Capsule(paper, kit::color::Plum,
                             {.anchor = edge, .at = {0, outwards}, .size = {width + 2 * RodOverhang, RodHeight}});
    kit::Capsule(rod, kit::color::Gold, {.margin = {Line, Line}});
    auto& band = kit::Solid(rod, kit::color::Plum, {.margin = {RodOverhang + Line, Line / 2}});
    kit::Solid(band, kit::color::Vermilion, {.margin = {Line, Line / 2}});
    kit::Capsule(band, engine::White.WithAlpha(0.45f), {.anchor = kit::TopLeft, .at = {32, -12}, .size = {220, 10}});
}

PaperScroll build(kit::Parent parent, const kit::Place& place, bool hasMessage)
{
    engine::Object& paper = kit::Box(parent, place);
    kit::Solid(paper, kit::color::Plum);
    kit::Solid(paper, kit::color::Cream, {.margin = {Line, 0}});
    auto& window = kit::Box(paper, {.name = "Window"}).Add<engine::ui::Mask>();
    // Sized from the place rather than from the masked window, so the contents keep their layout
    // while the window covers or uncovers them.
    engine::Object& sheet = kit::Box(window, {.name = "Sheet", .size = place.size});
    kit::AsColumn(sheet, {.gap = 28, .padding = {60, 60, 60, 60}});
    addRod(paper, kit::Top, place.size.x);
    addRod(paper, kit::Bottom, place.size.x);

    // Stays null for a blank scroll, whose sheet the caller fills.
    foundation::XText* message = hasMessage ? &widgets::Text(sheet, "", kit::Strong.Sized(54).Wrapped()) : nullptr;
    auto& scroll = paper.Add<foundation::Scroll>(foundation::Scroll::Type::Vertical,
                                                 engine::ui::RectTransform::Of(paper), message);
    // Only now is it sure to be at its full size.
    scroll.Init(UnrollSeconds);
    return {scroll, sheet};
}

} // namespace

PaperScroll BuildPaperScroll(kit::Parent parent, const kit::Place& place)
{
    return build(parent, place, false);
}

foundation::Scroll& BuildMessageScroll(kit::Parent parent, const kit::Place& place)
{
    return build(parent, place, true).scroll;
}

} // namespace classic
