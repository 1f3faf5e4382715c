#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace kit {
class Plate;
}

namespace hub::legacy {

/// Flies rewards that have been granted already to their counters. The flights are drawn below this component's
/// object and end when it is hidden.
class RewardFlights final : public engine::Component {
public:
    /// Where a flight goes on its way to the icon of a counter in a top corner: out to the side of the screen that the
    /// counter stands on, up it to just below the counter, and in to the icon from under it. So it passes clear of the
    /// words in between and of the counter's own number.
    static std::vector<engine::Vec2> UpTheSide(engine::Vec2 from, const kit::Plate& counter, bool rightSide);

    /// Straight to `to`, or by way of `via`, spilling out towards the first of them.
    void Coins(engine::Vec2 from, engine::Vec2 to, std::vector<engine::Vec2> via = {});
    void Stamina(int amount, engine::Vec2 from, engine::Vec2 to, std::vector<engine::Vec2> via = {});

private:
    void OnDisable() override;

    void fly(int amount, engine::Vec2 from, engine::Vec2 to, std::vector<engine::Vec2> via, bool isStamina);

    std::vector<engine::Ref<engine::Object>> _effects;
};

} // namespace hub::legacy
