#pragma once

#include "data/tables/balance/LevelRange.h"

#include <vector>

namespace data {

/// The classic mode's spawn schedule by score. Beyond the last range, a part of it repeats.
struct Timeline {
    Timeline() = default;
    explicit Timeline(const JsonValue& json);

    int StartLoopAt = 0;
    /// The length of the repeated part.
    int EndLoopAt = 0;
    std::vector<LevelRange> LevelRanges;
};

} // namespace data
