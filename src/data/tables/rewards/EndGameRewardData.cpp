/*
 * Reads a prize from JSON: RewardList takes the rewards, then the weight is added here.
 */
#include "data/tables/rewards/EndGameRewardData.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

EndGameRewardData::EndGameRewardData(const JsonValue& json) : RewardList(json)
{
    Percent = parseJsonInt(json, "percent");
}

} // namespace data
