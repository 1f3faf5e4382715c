/*
 * Measures an object by its content and sets that length itself only where no parent group does.
 */
#include "engine/ui/LayoutItem.h"

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

LayoutItem::LayoutItem(Options options) : Layout(Stage::OwnSize), _options(options) {}

float LayoutItem::WantedLength(Axis axis) const
{
    if (SizingOf(axis) == Sizing::Fixed) {
        return GetRect().Size()[axis];
    }
    const auto* content = GetObject().Find<Measurable>();
    // The minimum also holds for `Fill`, and without any content it is the whole answer.
    return std::max(content ? content->PreferredLength(axis) : 0.0f, _options.minSize[axis]);
}

void LayoutItem::apply(Axis axis)
{
    if (SizingOf(axis) != Sizing::Hug) {
        return;
    }
    const Object* parent = GetObject().Parent();
    // An enabled group sets the length when placing the child, perhaps squeezed, so it is left
    // alone here.
    const auto* group = parent && !IsFloating() ? parent->Find<LayoutGroup>() : nullptr;
    if (!group || !group->IsEnabled()) {
        GetRect().SetSize(axis, WantedLength(axis));
    }
}

} // namespace engine::ui
