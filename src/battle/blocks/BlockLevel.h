#pragma once

#include "data/tables/BlockType.h"

#include <vector>

namespace battle {

/// The strength level of a kind of block, which rises each time the best score passes another benchmark.
class BlockLevel {
public:
    static int GetCurrentLevel(data::BlockType type);
    static int GetLevel(data::BlockType type, int bestScore, const std::vector<int>& scoreToUnlockNewBlock);
};

} // namespace battle
