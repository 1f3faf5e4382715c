/*
 * Turns a `Place` into a RectTransform's anchors, pivot, size and position, and into a LayoutItem
 * where one is needed. `Put` fills the open lengths through `Or`, then works out each axis by
 * itself, so that one may stretch while the other hugs.
 */
#include "kit/Place.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace kit {

using namespace engine::ui;

namespace {

Sizing sizingOf(float length)
{
    if (length == Hug) {
        return Sizing::Hug;
    }
    return length == Full ? Sizing::Fill : Sizing::Fixed;
}

} // namespace

Place Place::Or(std::string_view defaultName, Vec2 defaultSize) const
{
    Place place = *this;
    place.name = name.empty() ? defaultName : name;
    place.size = {size.x == Auto ? defaultSize.x : size.x, size.y == Auto ? defaultSize.y : size.y};
    return place;
}

Parent::Parent(const ScrollView& view) : _object(view.Content().GetObject()) {}

RectTransform& Put(engine::Object& object, const Place& place, Vec2 minSize)
{
    const Vec2 size = place.Or({}, {Full, Full}).size;
    const Vec2 anchor = place.anchor.value_or(Centre);
    const bool arranged = !place.anchor && object.Parent() && object.Parent()->Find<LayoutGroup>();

    Vec2 anchorMin = anchor;
    Vec2 anchorMax = anchor;
    Vec2 pivot{};
    Vec2 sizeDelta{};
    Vec2 position = place.at;
    for (const Axis axis : {Horizontal, Vertical}) {
        // A hugging length is not known here and gets no shift below, so its pivot falls back to
        // the anchor instead of the middle.
        pivot[axis] = place.pivot.value_or(size[axis] == Hug ? anchor : Centre)[axis];
        if (size[axis] == Full && !arranged) {
            anchorMin[axis] = 0.0f;
            anchorMax[axis] = 1.0f;
            // A margin of 20 gives -40; with the pivot at 0 the next line adds (0 - 0.5) * -40 =
            // 20, which evens out the two gaps.
            sizeDelta[axis] = -2.0f * place.margin[axis];
            position[axis] += (pivot[axis] - 0.5f) * sizeDelta[axis];
        } else {
            sizeDelta[axis] = size[axis] > 0.0f ? size[axis] : minSize[axis];
            // With anchor 1, pivot 0.5 and length 300 the shift is -150, so the far edge meets the
            // anchor.
            position[axis] += size[axis] > 0.0f ? (pivot[axis] - anchor[axis]) * size[axis] : 0.0f;
        }
    }

    RectTransform& rect = RectTransform::Of(object);
    rect.SetPivot(pivot);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);

    const LayoutItem::Options options{sizingOf(size.x), sizingOf(size.y), place.anchor.has_value(), minSize};
    // An item that is there already is overwritten even if the new place would not need one, or
    // its old sizing would stay.
    if (auto* item = object.Find<LayoutItem>()) {
        item->SetOptions(options);
    } else if (options.floating || size.x < 0.0f || size.y < 0.0f) {
        object.Add<LayoutItem>(options);
    }
    return rect;
}

engine::Object& Box(Parent parent, const Place& place, Vec2 minSize)
{
    engine::Object& box = parent.Get().AddChild(std::string(place.name.empty() ? "Box" : place.name));
    Put(box, place, minSize);
    return box;
}

} // namespace kit
