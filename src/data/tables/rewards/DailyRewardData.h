#pragma once

#include "data/tables/rewards/RewardList.h"

namespace data {

/// One day of the daily reward.
struct DailyRewardData : RewardList {
    using RewardList::RewardList;
};

} // namespace data
