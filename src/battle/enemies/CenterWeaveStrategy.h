#pragma once

#include "battle/blocks/BlockMoveStrategy.h"

namespace battle {

/// Sways a boss towards the middle of the field, and keeps it swaying at a distance from there.
class CenterWeaveStrategy final : public BlockMoveStrategy {
public:
    explicit CenterWeaveStrategy(Block& block) : BlockMoveStrategy(block) {}

    void Init(engine::Vec2 start, engine::Vec2 target) override;
    void Tick(float dt, bool active) override;
    void OnSpawn() override { _elapsed = 0.0f; }

private:
    engine::Vec2 _target{};
    float _elapsed = 0.0f;
};

} // namespace battle
