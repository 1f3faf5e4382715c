#include "battle/blocks/BlockMoveStrategy.h"

#include "battle/blocks/Block.h"

namespace battle {

BlockMoveStrategy::BlockMoveStrategy(Block& block) : _block(block), _move(block.BlockMove()) {}

} // namespace battle
