/*
 * Fills a game mode's battlefield balance from one JSON object and looks up block rows by name.
 * The constructor reads plain numbers, lists and nested BlockData rows in one pass, and an
 * exception from a reader leaves no config behind. Row then searches the loaded rows, so it finds
 * nothing in a default-constructed config.
 */
#include "data/tables/balance/BlockConfig.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

BlockConfig::BlockConfig(const JsonValue& json)
{
    StartBlockHp = parseJsonFloat(json, "start_block_hp");
    BossBaseHp = parseJsonFloat(json, "boss_base_hp");
    // The member initializers have run before this body, so each third argument is the default
    // from the header: 5 for the boss's hit points, 2 for its scale and 3 per wave. Changing a
    // default there changes the fallback here.
    BossHpMul = tryParseJsonFloat(json, "boss_hp_mul", BossHpMul);
    BossScaleMul = tryParseJsonFloat(json, "boss_scale_mul", BossScaleMul);
    HpPerWave = tryParseJsonFloat(json, "hp_per_wave", HpPerWave);
    BlockScore = parseJsonInt(json, "block_score");
    DropCoinRate = parseJsonFloat(json, "drop_coin_rate");
    TreasureEnabled = parseJsonBool(json, "treasure_enabled");
    BlockAbsorbRate = parseJsonFloat(json, "block_absorb_rate");
    TotalEnemies = parseJsonInt(json, "total_enemies");
    DropCointAmountPerMonster = RequiredList<int>(json, "drop_coin_amount_per_monster");
    BlockScores = RequiredList<int>(json, "block_scores");
    ScoreToUnlockNewBlock = RequiredList<int>(json, "score_to_unlock_new_block");
    MultiplierScoreUnlock = RequiredList<float>(json, "multiplier_score_unlock");
    // Unlike the required lists around it, this one may be left out and is then empty.
    ScoreToUnlocQuestProgress = ListOrEmpty<int>(json, "score_to_unlock_quest_progress");
    TeleportDistance = parseJsonFloat(json, "teleport_distance");
    SplitDistance = parseJsonFloat(json, "split_distance");
    SpiralRunAround = parseJsonFloat(json, "spiral_run_around");
    SpiralCanMergeWhenSpawn = parseJsonBool(json, "spiral_can_merge_when_spawn");
    SpiralFixedRandomSpawn = parseJsonBool(json, "spiral_fixed_random_spawn");
    BlockDatas = RequiredList<BlockData>(json, "block_datas");
    SalmonScore = parseJsonInt(json, "salmon_score");
    MaxEnergy = parseJsonFloat(json, "max_energy");
    DefaultRopeCircleSize = parseJsonFloat(json, "default_rope_circle_size");
    EnergyValue = parseJsonFloat(json, "energy_value");
    PowerupEnergyValue = parseJsonFloat(json, "powerup_energy_value");
    DepleteEnergyRatePerSecond = parseJsonFloat(json, "deplete_energy_rate_per_second");
    // Kept as an optional so that a table without the list can be told apart from one with an
    // empty list.
    DroppableItems = parseJsonObjList<std::string>(json, "droppable_items");
    ReviveCost = parseJsonInt(json, "revive_cost");
    ReviveIncrement = parseJsonInt(json, "revive_increment");
    MaxReviveTimes = parseJsonInt(json, "max_revive_times");
    RerollCost = parseJsonInt(json, "reroll_cost");
    RerollIncrement = parseJsonInt(json, "reroll_increment");
    MaxRerollTimes = parseJsonInt(json, "max_reroll_times");
    WatchAdCoin = parseJsonInt(json, "watch_ad_coin");
    FinishChapterCoin = parseJsonInt(json, "finish_chapter_coin");
}

const BlockData* BlockConfig::Row(std::string_view name) const
{
    // The match is exact, including case, and costs a linear search. The result points into
    // BlockDatas, so it must not outlive this config or a change to that vector.
    const auto found = std::ranges::find(BlockDatas, name, &BlockData::Name);
    return found == BlockDatas.end() ? nullptr : &*found;
}

} // namespace data
