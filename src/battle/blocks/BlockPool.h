#pragma once

#include "battle/blocks/Block.h"
#include "foundation/pools/GameComponentPool.h"

namespace battle {

/// An arena's stock of one kind of block.
class BlockPool final : public foundation::GameComponentPool<Block> {
public:
    BlockPool(Arena& arena, engine::Object& poolParent, Block::Type type, foundation::PoolSettings settings);

    Block::Type Type() const { return _type; }

private:
    Block::Type _type = data::PlainBlockType;
};

} // namespace battle
