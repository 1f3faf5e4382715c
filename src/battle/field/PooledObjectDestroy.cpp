/*
 * Carries out IDestroyable by passing its own object to the asset pools.
 */
#include "battle/field/PooledObjectDestroy.h"

#include "foundation/pools/Assets.h"

namespace battle {

void PooledObjectDestroy::DestroyIt()
{
    foundation::Assets::Destroy(GetObject());
}

} // namespace battle
