#pragma once

#include <vector>

namespace data {

class JsonValue;

/// How the classic mode spawns while the score is between two values, both included.
struct LevelRange {
    LevelRange() = default;
    explicit LevelRange(const JsonValue& json);

    int StartAt = 0;
    int EndAt = 0;
    float TimeToNextWave = 0.0f;
    /// Set when the range begins; a negative value keeps the running ratio.
    float SpawnRatio = 0.0f;
    float MinSpawnRatio = 0.0f;
    float MaxSpawnRatio = 0.0f;
    int ScoreToIncSpawnRatio = 0;
    float IncSpawnPercent = 0.0f;
    /// Blocks take turns round the ring instead of appearing at their own spawn points.
    bool IsSpawnInOrder = false;
    /// Row n - 1 holds the weight of each kind for a player who has unlocked n kinds.
    std::vector<std::vector<float>> BlockWeights;
};

} // namespace data
