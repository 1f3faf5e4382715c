#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

class Toggle;

/// Of the toggles that join it, at most one is on, and a click cannot switch that one off.
class ToggleGroup final : public Component {
private:
    friend class Toggle;
    std::vector<Ref<Toggle>> _members;
};

/// A state that a click flips. A disabled toggle ignores clicks but can still be set.
class Toggle final : public Control, public ClickHandler {
public:
    explicit Toggle(bool on = false) : _on(on) {}

    Event<bool> OnValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    void Join(ToggleGroup& group);

    bool AcceptsClicks() const override { return IsInteractable(); }

private:
    void OnPointerClick(const PointerEvent& event) override;

    bool _on = false;
    Ref<ToggleGroup> _group;
};

} // namespace engine::ui
