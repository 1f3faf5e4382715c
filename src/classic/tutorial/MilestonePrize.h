#pragma once

#include "data/profile/ProfileData.h"

#include <string>

namespace classic {

enum class RewardMilestoneType { NONE, KATANA, MASK, SHURIKENT, GOLD, BACKGROUND };

/// What a pending reward's id stands for: its kind, and how it is named and drawn.
struct MilestonePrize {
    /// An id of no known kind gives `NONE`.
    static MilestonePrize Of(const data::ProfileData::RewardMilestone& reward);

    /// Adds it to the profile.
    void Grant() const;
    /// Its kind as analytics know it.
    const char* CurrencyName() const;

    RewardMilestoneType Type = RewardMilestoneType::NONE;
    std::string Id{};
    int Num = 0;
    std::string Name{};
    std::string ImagePath{};
};

} // namespace classic
