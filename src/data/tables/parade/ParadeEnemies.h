#pragma once

#include "data/tables/parade/ListEnemiesInPoint.h"

#include <string>
#include <vector>

namespace data {

/// A parade level: a hand-made formation of blocks.
struct ParadeEnemies {
    ParadeEnemies() = default;
    explicit ParadeEnemies(const JsonValue& json);

    /// The name under which the level is listed.
    std::string FileNameLevel;
    /// The seconds for which ordinary waves hold off afterwards.
    float TimeWaitNextWave = 0.0f;
    bool IsClearAllEnemies = false;
    std::vector<data::ListEnemiesInPoint> ListEnemiesInPoint;
};

} // namespace data
