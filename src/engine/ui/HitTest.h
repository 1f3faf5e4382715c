#pragma once

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// The object's active components that are a `Handler`.
template <class Handler>
std::vector<Ref<Handler>> ActiveHandlers(const Object& object)
{
    std::vector<Ref<Handler>> handlers;
    for (const auto& component : object.Components()) {
        if (auto* handler = component->IsActive() ? dynamic_cast<Handler*>(component.get()) : nullptr) {
            handlers.emplace_back(handler);
        }
    }
    return handlers;
}

/// Who hears of an event on `hit`: that object or its nearest ancestor with a `Handler`, unless a blocker comes first.
template <class Handler>
Object* Bubble(Object* hit)
{
    for (Object* object = hit; object; object = object->Parent()) {
        if (!ActiveHandlers<Handler>(*object).empty()) {
            return object;
        }
        if (!ActiveHandlers<Blocker>(*object).empty()) {
            break;
        }
    }
    return nullptr;
}

/// The foremost of `WalkCanvases()` that catches the pointer at a point of the canvas; null when none does.
const CanvasEntry* HitTest(const std::vector<CanvasEntry>& entries, Vec2 point);

} // namespace engine::ui
