/*
 * Lays children out one after another along its own axis and aligns each separately across it.
 * Along the axis, lengths are first collected, then adjusted to the room, and only then placed,
 * because the alignment needs their total.
 */
#include "engine/ui/LineLayout.h"

namespace engine::ui {

LineLayout::LineLayout(Options options)
    : LayoutGroup(options.padding, options.align), _axis(options.axis), _gap(options.gap)
{
}

float LineLayout::PreferredLength(Axis axis) const
{
    const std::vector<Child> all = children();
    // Gaps and lengths add up along the axis; across it, the longest child decides.
    float length = axis == _axis ? gaps(all.size()) : 0.0f;
    for (const Child& child : all) {
        const float wanted = child.WantedLength(axis);
        length = axis == _axis ? length + wanted : std::max(length, wanted);
    }
    return length + padding(axis);
}

void LineLayout::apply(Axis axis)
{
    if (axis == _axis) {
        arrangeAlong();
    } else {
        arrangeAcross(axis);
    }
}

void LineLayout::arrangeAlong() const
{
    const std::vector<Child> all = children();
    std::vector<float> lengths;
    float spare = room(_axis) - gaps(all.size());
    float hugged = 0.0f;
    float fillers = 0.0f;
    for (const Child& child : all) {
        const Sizing sizing = child.SizingOf(_axis);
        // Fillers count as zero for now, so that `spare` is what the others leave over. It is
        // negative when they do not fit.
        const float length = lengths.emplace_back(sizing == Sizing::Fill ? 0.0f : child.WantedLength(_axis));
        spare -= length;
        hugged += sizing == Sizing::Hug ? length : 0.0f;
        fillers += sizing == Sizing::Fill ? 1.0f : 0.0f;
    }

    // Only rows squeeze, and only their hugging children. Two that want 200 each in a room of 300
    // without gaps leave -100 spare, so the factor is 1 - 100 / 400 = 0.75 and each gets 150. With
    // room to spare, the clamp keeps it at 1.
    const float squeeze = _axis == Horizontal && hugged > 0.0f ? Clamp01(1.0f + spare / hugged) : 1.0f;
    float total = gaps(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].SizingOf(_axis) == Sizing::Fill) {
            // `fillers` is at least 1 here, as this child was counted.
            lengths[i] = std::max(spare, 0.0f) / fillers;
        } else if (all[i].SizingOf(_axis) == Sizing::Hug) {
            lengths[i] *= squeeze;
        }
        total += lengths[i];
    }

    float start = lead(_axis, total);
    for (std::size_t i = 0; i < all.size(); ++i) {
        place(all[i], _axis, start, lengths[i]);
        start += lengths[i] + _gap;
    }
}

void LineLayout::arrangeAcross(Axis axis) const
{
    for (const Child& child : children()) {
        const Sizing sizing = child.SizingOf(axis);
        float length = sizing == Sizing::Fill ? room(axis) : child.WantedLength(axis);
        if (sizing == Sizing::Hug && axis == Horizontal) {
            // Only widths are capped; a hugging height may exceed the room.
            length = std::min(length, room(axis));
        }
        place(child, axis, lead(axis, length), length);
    }
}

} // namespace engine::ui
