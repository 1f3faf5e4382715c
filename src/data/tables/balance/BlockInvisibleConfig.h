#pragma once

namespace data {

class JsonValue;

/// When the vanishing block hides, as a share of its way in, and for how long.
struct BlockInvisibleConfig {
    BlockInvisibleConfig() = default;
    explicit BlockInvisibleConfig(const JsonValue& json);

    float InvisibleInSeconds = 0.0f;
    float MinPercentDistanceInvisible = 0.0f;
    float MaxPercentDistanceInvisible = 0.0f;
};

} // namespace data
