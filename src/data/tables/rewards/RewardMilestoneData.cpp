/*
 * Reads the milestone rewards from JSON: the coin base, two limits and the milestone sets.
 */
#include "data/tables/rewards/RewardMilestoneData.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

RewardMilestoneData::RewardMilestoneData(const JsonValue& json)
{
    RewardCoinBase = parseJsonInt(json, "reward_coin_base_tier2");
    MaxScoreReward = parseJsonInt(json, "max_score_reward_unlock");
    MaxScoreMultiplier = parseJsonInt(json, "max_score_multiplier");
    // The member hides the type of the same name here, so the list's element type needs `data::`.
    MilestoneData = RequiredList<data::MilestoneData>(json, "list_milestone_data");
}

} // namespace data
