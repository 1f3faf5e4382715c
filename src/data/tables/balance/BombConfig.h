#pragma once

#include <string>

namespace data {

class JsonValue;

/// The bomb at its first level. The `Old` addition only serves to convert levels bought before there were ranks.
struct BombConfig {
    BombConfig() = default;
    explicit BombConfig(const JsonValue& json);

    std::string ID;
    /// The radius of the blast.
    float Size = 0.0f;
    /// The scale of its picture per unit of radius.
    float RendererSizeRatio = 0.0f;
    float OldRadiusAdditionPerLevel = 0.0f;
    float Damage = 0.0f;
    float Health = 0.0f;
};

} // namespace data
