#pragma once

#include "battle/field/IDestroyable.h"
#include "engine/scene/Component.h"

namespace battle {

/// Removes an object that was cloned from a template: back to its pool if it has one, else for good.
class PooledObjectDestroy final : public engine::Component, public IDestroyable {
public:
    void DestroyIt() override;
};

} // namespace battle
