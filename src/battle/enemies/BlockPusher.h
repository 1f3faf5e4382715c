#pragma once

#include "battle/enemies/BlockBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace battle {

/// The uni reddens as other enemies come near, and shoves away those that come too near.
class BlockPusher final : public BlockBehaviour {
public:
    static constexpr float CheckInterval = 0.15f;

    explicit BlockPusher(Block& block) : BlockBehaviour(block) {}

    void OnSpawn() override;

private:
    void Update() override;
    void scan();
    void setAnger(float anger);
    engine::Task<> shove(std::vector<engine::Ref<Block>> targets);
    void knockBack(Block& target);

    float _cooldownLeft = 0.0f;
    float _secondsToScan = 0.0f;
};

} // namespace battle
