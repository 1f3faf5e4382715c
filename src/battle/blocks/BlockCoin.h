#pragma once

namespace battle {

/// Marks a block that drops coins when it is killed.
struct BlockCoin {
    int Amount = 0;
};

} // namespace battle
