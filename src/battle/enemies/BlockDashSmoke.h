#pragma once

#include "battle/enemies/BlockBehaviour.h"

namespace engine {
class Particles;
}

namespace battle {

/// Leaves puffs of smoke behind a block for as long as it moves.
class BlockDashSmoke final : public BlockBehaviour {
public:
    BlockDashSmoke(Block& block, engine::Particles& puffs) : BlockBehaviour(block), _puffs(puffs) {}

    void OnSpawn() override;

private:
    void Update() override;

    engine::Particles& _puffs;
};

} // namespace battle
