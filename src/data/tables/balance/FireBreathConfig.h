#pragma once

#include <string>

namespace data {

class JsonValue;

/// The fire breath at its first level. The `Old` addition only serves to convert levels bought before there were ranks.
struct FireBreathConfig {
    FireBreathConfig() = default;
    explicit FireBreathConfig(const JsonValue& json);

    std::string ID;
    float Duration = 0.0f;
    float Health = 0.0f;
    float Damage = 0.0f;
    float OldDamageAdditionPerLevel = 0.0f;
    /// The seconds between two burns, and the damage of each.
    float TimeFrequency = 0.0f;
    int DamagePerTimeFrequence = 0;
};

} // namespace data
