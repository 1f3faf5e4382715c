/*
 * Keeps a toggle's state and, when one in a group turns on, turns the others off before announcing
 * its own change.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetOn(bool on)
{
    if (std::exchange(_on, on) == on) {
        return;
    }
    if (on && _group) {
        // Walks a copy, so a handler that joins another toggle meanwhile cannot invalidate the
        // loop.
        for (const Ref<Toggle>& member : std::vector(_group->_members)) {
            if (member && member.Get() != this) {
                member->SetOn(false);
            }
        }
    }
    OnValueChanged.Raise(on);
}

void Toggle::Join(ToggleGroup& group)
{
    _group = group;
    group._members.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/)
{
    if (IsInteractable() && !(_on && _group)) {
        SetOn(!_on);
    }
}

} // namespace engine::ui
