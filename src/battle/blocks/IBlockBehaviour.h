#pragma once

#include "engine/core/Math.h"

namespace battle {

class Block;

/// A component that makes its block more than a walker. It sits on the block's own object and hands itself to the
/// block as it is made (`Block::AddBehaviour`); the block calls whichever of these it overrides.
class IBlockBehaviour {
public:
    /// During the block's initialisation, just before its animation starts: the time to choose a look.
    virtual void OnBlockPrepare(engine::Vec2 /*target*/) {}
    /// At the end of the block's initialisation.
    virtual void OnBlockInit(engine::Vec2 /*target*/) {}
    /// The block has touched an edge of the field.
    virtual void OnEnterField() {}
    /// The block replaces `source`, which is of the same kind.
    virtual void OnReplace(Block& /*source*/) {}

    virtual bool IsStunImmune() const { return false; }
    virtual bool IsPushImmune() const { return false; }

protected:
    ~IBlockBehaviour() = default;
};

} // namespace battle
