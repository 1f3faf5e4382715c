/*
 * Answers the call to destroy with a despawn through the block's own pool.
 */
#include "battle/blocks/BlockDestroy.h"

#include "battle/blocks/BlockPool.h"

namespace battle {

void BlockDestroy::DestroyIt()
{
    _block.Pool().Despawn(_block);
}

} // namespace battle
