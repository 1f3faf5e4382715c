#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades its object and all below it together, on the field too, and says how the controls among them take the pointer.
class CanvasGroup final : public Component {
public:
    explicit CanvasGroup(float alpha = 1.0f) : Component(DrawRole::Group), _alpha(alpha) {}

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// When not, the controls below do not respond, though they still stop the pointer.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When not, the pointer passes through all below.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksPointer = true;
};

} // namespace engine
