#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace battle {

/// The area around the character in which a block counts as a threat.
class DangerCircle final : public engine::Component {
public:
    explicit DangerCircle(engine::Collider& area);
};

} // namespace battle
