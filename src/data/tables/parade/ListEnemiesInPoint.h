#pragma once

#include "data/tables/parade/EnemyInfo.h"

#include <vector>

namespace data {

/// The blocks that a parade places at one spawn point of the ring.
struct ListEnemiesInPoint {
    ListEnemiesInPoint() = default;
    explicit ListEnemiesInPoint(const JsonValue& json);

    int IdPoint = 0;
    std::vector<EnemyInfo> ListEnemiesInfo;
};

} // namespace data
