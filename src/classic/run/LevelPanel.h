#pragma once

#include "engine/scene/Component.h"

namespace engine {
class WorldText;
}

namespace player {
class EnergyCircle;
}

namespace classic {

/// The label with the gun's level.
class LevelPanel final : public engine::Component {
public:
    /// At the foot of the circle, which it follows when that changes size.
    static LevelPanel& Build(player::EnergyCircle& circle);

    explicit LevelPanel(engine::WorldText& levelText) : _levelText(levelText) {}

    void Init(int level) { UpdateLevel(level); }
    void UpdateLevel(int level);

private:
    engine::WorldText& _levelText;
};

} // namespace classic
