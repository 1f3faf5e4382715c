#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// Something the player operates. One that is not interactable still catches the pointer, but does nothing.
class Control : public Component {
public:
    /// For whatever shows the state.
    Event<bool> OnInteractableChanged;

    RectTransform& GetRect() const { return _rect; }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable)
    {
        if (std::exchange(_interactable, interactable) != interactable) {
            OnInteractableChanged.Raise(interactable);
        }
    }

protected:
    Control() : _rect(RectTransform::Of(GetObject())) {}

private:
    RectTransform& _rect;
    bool _interactable = true;
};

} // namespace engine::ui
