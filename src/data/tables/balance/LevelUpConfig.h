#pragma once

#include <string>

namespace data {

class JsonValue;

/// The gun upgrade at its first level. The `Old` addition only serves to convert levels bought before there were ranks.
struct LevelUpConfig {
    LevelUpConfig() = default;
    explicit LevelUpConfig(const JsonValue& json);

    std::string ID;
    float Firerate = 0.0f;
    float Health = 0.0f;
    float OldFirerateAdditionPerLevel = 0.0f;
};

} // namespace data
