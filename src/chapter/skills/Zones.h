#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace chapter {

/// The round zones that one effect has left on the field, each until its time is up.
class Zones {
public:
    void Add(engine::Vec2 center, float seconds);
    void RemoveExpired();
    void Clear() { _zones.clear(); }
    /// The nearest centre within the radius; of two as near, the older.
    std::optional<engine::Vec2> Nearest(engine::Vec2 position, float radius) const;

private:
    struct Zone {
        engine::Vec2 Center{};
        float Expiry = 0.0f;
    };

    std::vector<Zone> _zones;
};

} // namespace chapter
