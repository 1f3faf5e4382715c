#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class JsonMembers;
}

namespace data {

/// A position as the save file holds it. The field is flat, so the game writes a depth of 0 and reads none.
struct SerializableVector3 {
    SerializableVector3() = default;
    SerializableVector3(engine::Vec2 vector) : x(vector.x), y(vector.y) {}
    operator engine::Vec2() const { return {x, y}; }

    void Members(engine::JsonMembers& json);
    std::string ToString() const;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

} // namespace data
