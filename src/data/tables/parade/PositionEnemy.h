#pragma once

namespace data {

class JsonValue;

/// The offset of a parade block from its spawn point.
struct PositionEnemy {
    PositionEnemy() = default;
    explicit PositionEnemy(const JsonValue& json);

    float PosX = 0.0f;
    float PosY = 0.0f;
    float PosZ = 0.0f;
};

} // namespace data
