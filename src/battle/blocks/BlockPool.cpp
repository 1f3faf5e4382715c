#include "battle/blocks/BlockPool.h"

#include "battle/blocks/BlockKinds.h"
#include "battle/blocks/BlockTemplate.h"

namespace battle {

// Ties a pool to one kind, whose row is looked up whenever an object is built. The builder keeps a
// reference to the arena, which must therefore outlive the pool.
BlockPool::BlockPool(Arena& arena, engine::Object& poolParent, Block::Type type, foundation::PoolSettings settings)
    : GameComponentPool(poolParent, std::string(NameOf(type)), settings,
                        [this, &arena, type](engine::Object& object) -> Block& {
                            return BuildBlock(object, KindOf(type), arena, *this);
                        }),
      _type(type)
{
}

} // namespace battle
