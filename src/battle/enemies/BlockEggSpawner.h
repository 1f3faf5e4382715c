#pragma once

#include "battle/enemies/BlockBehaviour.h"
#include "data/tables/BlockType.h"

namespace battle {

/// A dying salmon egg nigiri scatters small, quick eggs, of the kind given, that carry on its attack.
class BlockEggSpawner final : public BlockBehaviour {
public:
    BlockEggSpawner(Block& block, data::BlockType egg) : BlockBehaviour(block), _egg(egg) {}

    void OnSpawn() override;
    void OnRecycle() override;

private:
    void onDead();

    data::BlockType _egg;
};

} // namespace battle
