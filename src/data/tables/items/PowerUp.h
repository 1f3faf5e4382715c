#pragma once

#include "data/tables/items/DojoItem.h"

#include <vector>

namespace data {

/// The upgrade path of a power-up. The lists hold one entry for each rank.
struct PowerUp : DojoItem {
    PowerUp() = default;
    explicit PowerUp(const JsonValue& json);

    /// The number of ranks.
    int Rank = 0;
    std::vector<int> LevelEachRank;
    /// How the price grows with each level.
    std::vector<float> MultiplierEachRank;
    std::vector<int> BaseCoindEachRank;
    float PowerAdditionPerLevel = 0.0f;
};

} // namespace data
