/*
 * Draws a text set in its object's rectangle and tells layouts how much room it wants.
 * PreferredLength fills the cached measures on demand, and SetText and SetStyle discard them.
 * LaidOut hands over the current rectangle at each use, so no resize handler is needed.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {
/// Keeps rounding from wrapping a text in the very width that it asked for.
constexpr float Slack = 1.0f;
} // namespace

Text::Text(std::string_view text, const TextStyle& style, Color color)
    : Renderer(color), _rect(RectTransform::Of(GetObject()))
{
    _layout.SetText(text);
    _layout.SetStyle(style);
}

void Text::SetText(std::string_view text)
{
    if (text != GetText()) {
        _layout.SetText(text);
        _measures = {};
    }
}

void Text::SetStyle(const TextStyle& style)
{
    _layout.SetStyle(style);
    _measures = {};
}

const TextLayout& Text::LaidOut()
{
    _layout.SetBox(_rect.LocalRect());
    return _layout;
}

float Text::PreferredLength(Axis axis) const
{
    if (axis == Horizontal) {
        if (!_measures.width) {
            // A measured width of 99.2 becomes 101.
            _measures.width = std::ceil(_layout.Measure().x) + Slack;
        }
        return *_measures.width;
    }
    // Only a wrapping text has a height that depends on its width, so a resize forces a new
    // measurement for that kind alone.
    const float width = Style().wrap ? _rect.Width() : 0.0f;
    if (!_measures.height || _measures.wrappedAt != width) {
        _measures.height = std::ceil(_layout.Measure(width).y) + Slack;
        _measures.wrappedAt = width;
    }
    return *_measures.height;
}

void Text::Draw(DrawList& list, const DrawContext& context)
{
    LaidOut().Draw(list, context.toCanvas, context.Faded(GetColor()));
}

} // namespace engine::ui
