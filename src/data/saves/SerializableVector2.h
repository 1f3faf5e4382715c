#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class JsonMembers;
}

namespace data {

/// Far beyond the field, which reaches some 12 units from its middle: what a save file holds is kept within it.
inline constexpr float SerializedDistanceLimit = 10000.0f;

/// A direction as the save file holds it.
struct SerializableVector2 {
    SerializableVector2() = default;
    SerializableVector2(engine::Vec2 vector) : x(vector.x), y(vector.y) {}
    operator engine::Vec2() const { return {x, y}; }

    void Members(engine::JsonMembers& json);
    std::string ToString() const;

    float x = 0.0f;
    float y = 0.0f;
};

} // namespace data
