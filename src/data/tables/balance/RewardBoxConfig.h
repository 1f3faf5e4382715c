#pragma once

namespace data {

class JsonValue;

/// The classic mode's reward box and the chapter mode's treasure box.
struct RewardBoxConfig {
    RewardBoxConfig() = default;
    explicit RewardBoxConfig(const JsonValue& json);

    float HealtInit = 0.0f;
    float HealthNextMilestone = 0.0f;
    float CoinRewardInit = 0.0f;
    float CoinRewardNextMilestone = 0.0f;
    float StaminaReward = 0.0f;

    float MaxSpawnPerDay = 0.0f;
    float MinSpawnInAGame = 0.0f;
    float MaxSpawnInAGame = 0.0f;
    /// Chances of a box, in the first three games of a day and later. Each game without one adds the bonus.
    float First3GameSpawnInitRate = 0.0f;
    float First3GameSpawnBonusRate = 0.0f;
    float BasicSpawnRate = 0.0f;
    float BasicBonusSpawnRate = 0.0f;

    int CoinPerHit = 0;
    float BoxSpeed = 0.0f;
    int TreasureCoinReward = 100;
    int TreasureHp = 60;
};

} // namespace data
