#pragma once

#include "battle/enemies/BlockBehaviour.h"

namespace battle {

/// Sizes a block by its kind's width in the balance table. It does so as the block leaves its pool, so whoever spawns
/// a boss or a minion can size it further.
class BlockScale final : public BlockBehaviour {
public:
    /// The width that the figures are drawn for.
    static constexpr float StandardWidth = 1.52f;

    explicit BlockScale(Block& block) : BlockBehaviour(block) {}

    void OnSpawn() override;
};

} // namespace battle
