#pragma once

#include <string>

namespace data {

class JsonValue;

/// The freezing wind at its first level. The `Old` addition only serves to convert levels bought before there were
/// ranks.
struct FreezeConfig {
    FreezeConfig() = default;
    explicit FreezeConfig(const JsonValue& json);

    std::string ID;
    float Duration = 0.0f;
    float Health = 0.0f;
    float OldDurationAdditionPerLevel = 0.0f;
};

} // namespace data
