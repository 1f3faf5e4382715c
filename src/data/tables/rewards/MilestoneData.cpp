/*
 * Reads one set of score milestones and their rewards from JSON.
 */
#include "data/tables/rewards/MilestoneData.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

MilestoneData::MilestoneData(const JsonValue& json)
{
    Id = parseJsonString(json, "id");
    TotalMileStone = parseJsonInt(json, "total_milestone");
    // One index describes one milestone across all four lists, so the JSON has to keep them
    // equally long.
    ScoreMilestone = ListOrEmpty<int>(json, "score_milestone");
    RewardId = ListOrEmpty<std::string>(json, "reward_id");
    RewardNum = ListOrEmpty<int>(json, "reward_number");
    MultiplyRewardCoin = ListOrEmpty<float>(json, "muti_reward_coin");
}

} // namespace data
