#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace battle {

/// The area in which things can be hurt: every `Health` that enters it becomes affectable.
class DamageAOE final : public engine::Component {
public:
    explicit DamageAOE(engine::Collider& area);
};

} // namespace battle
