/*
 * Sets children out in rows, columns, grids and scrolling lists. Rows and columns, scrolling ones
 * too, get their `LineLayout` from one helper and differ in the axis; the `As` forms put it on an
 * object that exists, the others on a new box.
 */
#include "kit/Containers.h"

#include "engine/scene/Camera.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/Mask.h"

namespace kit {

using namespace engine::ui;
using engine::Object;

namespace {

Object& asLine(Object& object, Axis axis, const Flow& flow)
{
    object.Add<LineLayout>({.axis = axis, .gap = flow.gap, .padding = flow.padding, .align = flow.align});
    return object;
}

// Nests two objects: the viewport clips and holds the `ScrollView`, and the content inside it
// carries the layout.
ScrollView& scroller(Parent parent, Axis axis, const Flow& flow, const Place& place)
{
    Object& viewport = Box(parent, place.Or("Scroll", {Full, Full}));
    viewport.Add<Mask>();
    // The content hugs its children along the axis and fills the viewport across it, so it can
    // outgrow the viewport only in the direction it scrolls.
    const Place contentPlace = axis == Vertical ? Place{.name = "Content", .anchor = Top, .size = {Full, Hug}}
                                                : Place{.name = "Content", .anchor = Left, .size = {Hug, Full}};
    Object& content = asLine(Box(viewport, contentPlace), axis, flow);
    return viewport.Add<ScrollView>(RectTransform::Of(content), axis);
}

} // namespace

engine::Canvas& ScreenCanvas(Object& root, int sortOrder)
{
    return Box(root, {.name = "Canvas", .size = engine::CanvasSize}).Add<engine::Canvas>(sortOrder);
}

Object& Row(Parent parent, const Flow& flow, const Place& place)
{
    return AsRow(Box(parent, place.Or("Row", {Hug, Hug})), flow);
}

Object& Column(Parent parent, const Flow& flow, const Place& place)
{
    return AsColumn(Box(parent, place.Or("Column", {Hug, Hug})), flow);
}

Object& Grid(Parent parent, const GridLayout::Options& grid, const Place& place)
{
    return Box(parent, place.Or("Grid", {Hug, Hug})).Add<GridLayout>(grid).GetObject();
}

Object& AsRow(Parent thing, const Flow& flow)
{
    return asLine(thing.Get(), Horizontal, flow);
}

Object& AsColumn(Parent thing, const Flow& flow)
{
    return asLine(thing.Get(), Vertical, flow);
}

Object& Spacer(Parent parent, float length)
{
    // The parent's layout must be there already: without one the spacer is made as for a column,
    // `Full` wide and `length` tall.
    const auto* line = parent.Get().Find<LineLayout>();
    const bool across = line && line->Direction() == Horizontal;
    return Box(parent, {.name = "Spacer", .size = across ? Vec2{length, Full} : Vec2{Full, length}});
}

ScrollView& ScrollList(Parent parent, const Flow& flow, const Place& place)
{
    return scroller(parent, Vertical, flow, place);
}

ScrollView& ScrollRow(Parent parent, const Flow& flow, const Place& place)
{
    return scroller(parent, Horizontal, flow, place);
}

} // namespace kit
