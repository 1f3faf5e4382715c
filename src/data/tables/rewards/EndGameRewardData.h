#pragma once

#include "data/tables/rewards/RewardList.h"

namespace data {

/// One prize of the offer that follows a classic run.
struct EndGameRewardData : RewardList {
    EndGameRewardData() = default;
    explicit EndGameRewardData(const JsonValue& json);

    /// Its weight in the pool of prizes.
    int Percent = 0;
};

} // namespace data
