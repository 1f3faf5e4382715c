/*
 * Draws a picture in one of three ways: borders take precedence over a fill, and a plain sprite is
 * what remains. Options are read afresh on every draw, so the setters need not notify anything.
 * Only the nine-slice ignores the kept aspect, as it takes the rectangle itself.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"

namespace engine::ui {

namespace {

// The side that the fill starts from stays put. At an amount of 0.25 from the left, a rectangle
// 200 wide loses 150 at its right.
Rect shortened(Rect rect, const Fill& fill)
{
    const Vec2 missing = rect.Size() * (1.0f - fill.amount);
    rect.max.x -= fill.method == Fill::FromLeft ? missing.x : 0.0f;
    rect.min.x += fill.method == Fill::FromRight ? missing.x : 0.0f;
    rect.max.y -= fill.method == Fill::FromBottom ? missing.y : 0.0f;
    rect.min.y += fill.method == Fill::FromTop ? missing.y : 0.0f;
    return rect;
}

} // namespace

Image::Image(Options options) : Renderer(options.color), _rect(RectTransform::Of(GetObject())), _options(options) {}

void Image::SetNativeSize()
{
    if (_options.picture) {
        _rect.SetSize(_options.picture.Size());
    }
}

void Image::SetFillAmount(float amount)
{
    _options.fill = _options.fill.value_or(Fill{});
    // Clamping compares, and comparisons with NaN are false, so it is caught first and counts as
    // empty.
    _options.fill->amount = std::isnan(amount) ? 0.0f : Clamp01(amount);
}

void Image::Draw(DrawList& list, const DrawContext& context)
{
    const Picture picture = _options.picture;
    if (!picture || _rect.LocalRect().IsEmpty()) {
        return;
    }
    const Paint paint{.color = context.Faded(GetColor()), .blend = _options.blend, .pulses = _options.pulses};
    if (_options.borders != Borders{}) {
        const Rect area = shortened(_rect.LocalRect(), _options.fill.value_or(Fill{}));
        list.AddNineSlice(picture, _options.borders, area, context.toCanvas, paint, _options.borderScale);
    } else if (_options.fill) {
        list.AddFilled(picture, context.toCanvas * picture.StretchedOver(target()), *_options.fill, paint);
    } else {
        list.AddSprite(picture, context.toCanvas * picture.StretchedOver(target()), paint);
    }
}

Rect Image::target() const
{
    const Rect rect = _rect.LocalRect();
    if (!_options.keepAspect) {
        return rect;
    }
    // The smaller scale makes both sides fit: a 50 by 50 picture in a 200 by 100 rectangle gets
    // the scale 2 and covers 100 by 100.
    const Vec2 scale = rect.Size() / _options.picture.Size();
    return Rect::Around(rect.Centre(), _options.picture.Size() * std::min(scale.x, scale.y));
}

} // namespace engine::ui
