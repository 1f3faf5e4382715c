#pragma once

#include <string>

namespace data {

class JsonValue;

/// What a game costs in stamina and how fast it comes back.
struct StaminaConfig {
    StaminaConfig() = default;
    explicit StaminaConfig(const JsonValue& json);

    std::string Id;
    std::string Description;
    std::string ImgPath;
    int CostPerGame = 0;
    int MaxCapacity = 0;
    /// Seconds for one point.
    int TimeGenerate = 0;
};

} // namespace data
