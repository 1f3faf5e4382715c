/*
 * Places children by their index alone, row by row, in cells of one size.
 */
#include "engine/ui/GridLayout.h"

namespace engine::ui {

GridLayout::GridLayout(Options options)
    : LayoutGroup(options.padding, options.align),
      _columns(static_cast<std::size_t>(std::max(options.columns, 1))),
      _cell(options.cell),
      _gap(options.gap)
{
}

float GridLayout::PreferredLength(Axis axis) const
{
    return contentLength(axis, children().size()) + padding(axis);
}

void GridLayout::apply(Axis axis)
{
    const std::vector<Child> all = children();
    const float first = lead(axis, contentLength(axis, all.size()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        // With 3 columns, index 4 lands in column 1 of row 1.
        const auto index = static_cast<float>(axis == Horizontal ? i % _columns : i / _columns);
        place(all[i], axis, first + index * (_cell[axis] + _gap[axis]), _cell[axis]);
    }
}

float GridLayout::contentLength(Axis axis, std::size_t count) const
{
    // The rows are rounded up: 7 children in 3 columns make (7 + 2) / 3 = 3. The width counts all
    // columns, even unfilled ones.
    const auto cells = static_cast<float>(axis == Horizontal ? _columns : (count + _columns - 1) / _columns);
    // The last cell has no gap after it; without rows this would fall below zero.
    return std::max(cells * (_cell[axis] + _gap[axis]) - _gap[axis], 0.0f);
}

} // namespace engine::ui
