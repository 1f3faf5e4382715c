/*
 * Lays out a label within a box placed by its alignment, then draws it in the object's art space.
 */
#include "engine/render/WorldText.h"

namespace engine {

namespace {
constexpr float SmallestShare = 0.25f;
}

WorldText::WorldText(const Options& options) : Renderer(options.color, options.layer, options.order)
{
    _layout.SetText(options.text);
    _layout.SetStyle({.size = options.size,
                      .minSize = options.size * SmallestShare,
                      .align = options.align,
                      .wrap = false,
                      .outline = options.outline});
    // `align` counts 0, 1, 2, so a width of 200 starts at 0, -100 or -200.
    const float left = -options.maxWidth * float(options.align) * 0.5f;
    _layout.SetBox({{left, 0.0f}, {left + options.maxWidth, 0.0f}});
}

void WorldText::Draw(DrawList& list, const DrawContext& context)
{
    _layout.Draw(list, context.ArtToCanvas(), context.Faded(GetColor()));
}

} // namespace engine
