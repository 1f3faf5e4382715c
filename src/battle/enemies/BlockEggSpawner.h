#pragma once

#include "battle/enemies/BlockBehaviour.h"

namespace battle {

/// A dying salmon egg nigiri scatters small, quick eggs that carry on its attack.
class BlockEggSpawner final : public BlockBehaviour {
public:
    explicit BlockEggSpawner(Block& block) : BlockBehaviour(block) {}

    void OnSpawn() override;
    void OnRecycle() override;

private:
    void onDead();
};

} // namespace battle
