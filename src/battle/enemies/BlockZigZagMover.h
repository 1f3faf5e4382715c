#pragma once

#include "battle/blocks/BlockMoveStrategy.h"
#include "battle/enemies/TintPreset.h"

namespace battle {

/// Takes a block to its target along a sine wave, a zig-zag or a straight line, at its speed along the path.
class BlockZigZagMover final : public BlockMoveStrategy {
public:
    explicit BlockZigZagMover(Block& block, TintPreset tint = TintPreset::Cyan);

    void Init(engine::Vec2 start, engine::Vec2 target) override;
    void Tick(float dt, bool active) override;
    void OnDisplaced() override;
    void HoldOff(float distance) override { _holdOff = distance; }

private:
    TintPreset _tint = TintPreset::Cyan;
    engine::Vec2 _origin{};
    engine::Vec2 _target{};
    engine::Vec2 _axis{};
    float _totalDistance = 0.0f;
    /// Along the axis.
    float _travelled = 0.0f;
    float _holdOff = 0.0f;
};

} // namespace battle
