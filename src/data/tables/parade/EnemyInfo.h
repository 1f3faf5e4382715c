#pragma once

#include "data/tables/parade/PositionEnemy.h"

namespace data {

/// One block of a parade.
struct EnemyInfo {
    EnemyInfo() = default;
    explicit EnemyInfo(const JsonValue& json);

    /// The number of its kind.
    int Id = 0;
    data::PositionEnemy PositionEnemy;
};

} // namespace data
