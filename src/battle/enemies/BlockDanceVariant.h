#pragma once

#include "battle/blocks/IBlockAnimPrefix.h"
#include "battle/enemies/BlockBehaviour.h"

namespace battle {

/// Gives the dashing riceball one of its dances for each life.
class BlockDanceVariant final : public BlockBehaviour, public IBlockAnimPrefix {
public:
    static constexpr int VariantCount = 4;

    explicit BlockDanceVariant(Block& block) : BlockBehaviour(block) {}

    std::string AnimPrefix() const override;
    bool FlipX() const override { return false; }

    void OnSpawn() override;

private:
    int _variant = 1;
};

} // namespace battle
