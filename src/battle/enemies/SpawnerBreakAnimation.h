#pragma once

#include "battle/enemies/BlockBehaviour.h"

namespace battle {

/// Keeps a dead salmon egg nigiri on the field until it has broken open.
class SpawnerBreakAnimation final : public BlockBehaviour {
public:
    explicit SpawnerBreakAnimation(Block& block) : BlockBehaviour(block) {}

    void OnSpawn() override;
    void OnRecycle() override;

private:
    void onDead();
};

} // namespace battle
