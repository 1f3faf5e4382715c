#include "battle/enemies/SpawnerBreakAnimation.h"

#include "battle/blocks/Block.h"
#include "battle/blocks/BlockAnimation.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"

namespace battle {

using namespace engine;

void SpawnerBreakAnimation::OnSpawn()
{
    // Ahead of the destroyer, which subscribes when the block is initialised.
    _block.Health().OnDead.Subscribe(this, &SpawnerBreakAnimation::onDead);
}

void SpawnerBreakAnimation::OnRecycle()
{
    _block.Health().OnDead.Unsubscribe(this);
}

void SpawnerBreakAnimation::onDead()
{
    _block.Destroyer().DontDestroy();
    _block.BlockAnimation().Disappear("break");
}

} // namespace battle
