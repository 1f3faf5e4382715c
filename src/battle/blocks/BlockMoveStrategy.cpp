/*
 * Registers the strategy with its block's `BlockMove` on construction, so that part must already
 * exist.
 */
#include "battle/blocks/BlockMoveStrategy.h"

#include "battle/blocks/Block.h"
#include "battle/blocks/BlockMove.h"

namespace battle {

BlockMoveStrategy::BlockMoveStrategy(Block& block) : _block(block), _move(block.BlockMove())
{
    _move.SetStrategy(*this);
}

} // namespace battle
