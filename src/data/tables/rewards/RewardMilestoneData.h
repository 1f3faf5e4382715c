#pragma once

#include "data/tables/rewards/MilestoneData.h"

#include <vector>

namespace data {

/// The rewards for the classic mode's score milestones.
struct RewardMilestoneData {
    RewardMilestoneData() = default;
    explicit RewardMilestoneData(const JsonValue& json);

    int RewardCoinBase = 0;
    /// Milestones above this score pay coins instead of items.
    int MaxScoreReward = 0;
    int MaxScoreMultiplier = 0;
    /// Set k leads to `BlockConfig::ScoreToUnlockNewBlock[k + 2]`; the last also serves every score beyond.
    std::vector<data::MilestoneData> MilestoneData;
};

} // namespace data
