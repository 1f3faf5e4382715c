#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace player {

class FieldItem;

/// Where the dropped items stand, so that new ones keep apart from them.
class PositionSpawnPowerupManager final : public engine::Component {
public:
    /// The bands in which items are dropped lie between these distances from the middle.
    static constexpr float Inner = 2.5f;
    static constexpr float Outer = 5.5f;

    /// Moves the item to a free place, or to the last one tried if none is found, and holds that until the item ends.
    void Place(FieldItem& item);

    /// Ten at most.
    std::vector<engine::Vec2> ListPositionSpawnPowerUp;
};

} // namespace player
