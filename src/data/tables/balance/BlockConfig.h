#pragma once

#include "data/tables/balance/BlockData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

/// The balance of the battlefield and of the coins earned and spent on it, for one game mode.
struct BlockConfig {
    BlockConfig() = default;
    explicit BlockConfig(const JsonValue& json);

    /// The first row of `BlockDatas` with that name, or null.
    const BlockData* Row(std::string_view name) const;

    float StartBlockHp = 0.0f;
    float BossBaseHp = 0.0f;
    /// A wave boss's hit points and size, against those of its wave.
    float BossHpMul = 5.0f;
    float BossScaleMul = 2.0f;
    float HpPerWave = 3.0f;

    /// The score of a kind beyond the end of `BlockScores`.
    int BlockScore = 0;
    /// The chance that a block carries coins.
    float DropCoinRate = 0.0f;
    bool TreasureEnabled = false;
    float BlockAbsorbRate = 0.0f;
    int TotalEnemies = 0;
    std::vector<int> DropCointAmountPerMonster;
    /// In the order of `battle::BlockOrder`.
    std::vector<int> BlockScores;
    /// Ascending best scores, one for each kind of the classic mode.
    std::vector<int> ScoreToUnlockNewBlock;
    /// By the number of unlocked kinds.
    std::vector<float> MultiplierScoreUnlock;
    std::vector<int> ScoreToUnlocQuestProgress;

    /// Shares of the way in.
    float TeleportDistance = 0.0f;
    float SplitDistance = 0.0f;
    float SpiralRunAround = 0.0f;
    bool SpiralCanMergeWhenSpawn = false;
    bool SpiralFixedRandomSpawn = false;

    /// One row a kind, found by its name: see `Row`.
    std::vector<BlockData> BlockDatas;
    int SalmonScore = 0;

    float MaxEnergy = 0.0f;
    float DefaultRopeCircleSize = 0.0f;
    /// What one orb stands for.
    float EnergyValue = 0.0f;
    float PowerupEnergyValue = 0.0f;
    float DepleteEnergyRatePerSecond = 0.0f;
    /// Without a list, every power-up may drop.
    std::optional<std::vector<std::string>> DroppableItems;

    int ReviveCost = 0;
    int ReviveIncrement = 0;
    int MaxReviveTimes = 0;
    int RerollCost = 0;
    int RerollIncrement = 0;
    int MaxRerollTimes = 0;
    int WatchAdCoin = 0;
    int FinishChapterCoin = 0;
};

} // namespace data
