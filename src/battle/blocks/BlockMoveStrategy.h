#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/pools/IPoolListener.h"

namespace battle {

class Block;
class BlockMove;

/// A way of walking other than the straight line. It hands itself to the block's `BlockMove` as it is made, which
/// then hands it every step.
class BlockMoveStrategy : public engine::Component, public foundation::IPoolListener {
public:
    void OnSpawn() override {}
    void OnRecycle() override {}

    virtual void Init(engine::Vec2 start, engine::Vec2 target) = 0;
    /// Not called while the game is paused. `active` is false while the block is stopped or frozen.
    virtual void Tick(float dt, bool active) = 0;
    /// A skill has put the block somewhere else, and it is to carry on from there.
    virtual void OnDisplaced() {}
    /// Keeps at least this far short of the target for the rest of the life, as a boss does. A way that holds off by
    /// itself may ignore it.
    virtual void HoldOff(float /*distance*/) {}

protected:
    explicit BlockMoveStrategy(Block& block);

    Block& _block;
    BlockMove& _move;
};

} // namespace battle
