/*
 * Reads the settings of the reward box and the treasure box from one flat JSON object; only the
 * two treasure values have fallbacks.
 */
#include "data/tables/balance/RewardBoxConfig.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

RewardBoxConfig::RewardBoxConfig(const JsonValue& json)
{
    HealtInit = parseJsonFloat(json, "hp_init");
    HealthNextMilestone = parseJsonFloat(json, "hp_next_milestone");
    CoinRewardInit = parseJsonFloat(json, "coin_reward_init");
    CoinRewardNextMilestone = parseJsonFloat(json, "coin_reward_next_milestone");
    StaminaReward = parseJsonFloat(json, "stamina_reward");
    // The spawn limits are read as floats, like the rates, so code that compares them with whole
    // counts works on converted values.
    MaxSpawnPerDay = parseJsonFloat(json, "maximum_spawn_per_day");
    MinSpawnInAGame = parseJsonFloat(json, "minimum_appear_in_a_game");
    MaxSpawnInAGame = parseJsonFloat(json, "maximum_appear_in_a_game");
    First3GameSpawnInitRate = parseJsonFloat(json, "first3game_spawn_init_rate");
    First3GameSpawnBonusRate = parseJsonFloat(json, "first3game_bonus_spawn_rate");
    BasicSpawnRate = parseJsonFloat(json, "basic_spawn_rate");
    BasicBonusSpawnRate = parseJsonFloat(json, "basic_bonus_spawn_rate");
    CoinPerHit = parseJsonInt(json, "coin_per_hit");
    BoxSpeed = parseJsonFloat(json, "box_speed");
    // Both treasure values pass their header initializers as fallbacks, 100 coins and 60 hit
    // points, so a table may leave them out.
    TreasureCoinReward = tryParseJsonInt(json, "treasure_coin_reward", TreasureCoinReward);
    TreasureHp = tryParseJsonInt(json, "treasure_hp", TreasureHp);
}

} // namespace data
