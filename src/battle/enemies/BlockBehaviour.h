#pragma once

#include "battle/blocks/IBlockBehaviour.h"
#include "engine/scene/Component.h"
#include "foundation/pools/IPoolListener.h"

namespace data {
struct BlockData;
}

namespace engine {
class Collider;
}

namespace battle {

class Block;

/// What a kind of enemy does beyond walking in and dying. It sits on the block's own object and is pooled with it.
class BlockBehaviour : public engine::Component, public foundation::IPoolListener, public IBlockBehaviour {
public:
    void OnSpawn() override {}
    void OnRecycle() override {}

protected:
    explicit BlockBehaviour(Block& block);

    /// The block is on its way out, or waits to be merged.
    bool isDestroyed() const;

    Block& _block;
};

/// The record of the block's kind, or the built-in numbers where the table has none.
const data::BlockData& TuningOf(const Block& block);

/// The collider of a block that is alive and can be touched; else null.
const engine::Collider* ExposedCollider(const Block& block);

} // namespace battle
