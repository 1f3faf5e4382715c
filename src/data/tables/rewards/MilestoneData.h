#pragma once

#include <string>
#include <vector>

namespace data {

class JsonValue;

/// The score milestones on the way to one enemy unlock. The lists run in parallel.
struct MilestoneData {
    MilestoneData() = default;
    explicit MilestoneData(const JsonValue& json);

    std::string Id;
    int TotalMileStone = 0;
    std::vector<int> ScoreMilestone;
    std::vector<std::string> RewardId;
    std::vector<int> RewardNum;
    /// Factors on `RewardMilestoneData::RewardCoinBase`.
    std::vector<float> MultiplyRewardCoin;
};

} // namespace data
