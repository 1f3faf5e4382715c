#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace hub::legacy {

/// Flies rewards that have been granted already to their counters. The flights are drawn below this component's
/// object and end when it is hidden.
class RewardFlights final : public engine::Component {
public:
    void Coins(engine::Vec2 from, engine::Vec2 to);
    void Stamina(int amount, engine::Vec2 from, engine::Vec2 to);

private:
    void OnDisable() override;

    void fly(int amount, engine::Vec2 from, engine::Vec2 to, bool isStamina);

    std::vector<engine::Ref<engine::Object>> _effects;
};

} // namespace hub::legacy
