/*
 * Reads a prize's rewards from JSON and looks up their numbers by reward id.
 */
#include "data/tables/rewards/RewardList.h"

#include "data/json/JsonObjectExtensions.h"

#include <algorithm>

namespace data {

using namespace JsonObjectExtensions;

RewardList::RewardList(const JsonValue& json)
{
    ID = parseJsonString(json, "id");
    RewardID = ListOrEmpty<std::string>(json, "reward_id");
    RewardNumber = ListOrEmpty<int>(json, "reward_number");
    RewardMulti = ListOrEmpty<int>(json, "reward_multi");
}

// The first match's position picks the number: with ids "gold", "stamia" and numbers 5, 2,
// "stamia" gives 2. If RewardNumber is shorter than that position, `at` throws.
int RewardList::GetRewardNumberByRewardID(std::string_view id) const
{
    const auto found = std::ranges::find(RewardID, id);
    return found == RewardID.end() ? -1 : RewardNumber.at(found - RewardID.begin());
}

} // namespace data
