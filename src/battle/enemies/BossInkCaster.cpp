/*
 * Counts down while the block is active, unpaused and not frozen, and starts a cast each time the
 * count runs out. The cast plays the attack, waits for its lead time and hands the table's figures
 * to the arena's ink overlay.
 */
#include "battle/enemies/BossInkCaster.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockAnimation.h"
#include "battle/enemies/InkScreenOverlay.h"
#include "data/tables/balance/BlockData.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "foundation/TimeScaler.h"

namespace battle {

using namespace engine;

BossInkCaster::BossInkCaster(Block& block, std::vector<Picture> blobSprites, Vec2 mouthOffset)
    : BlockBehaviour(block), _blobSprites(std::move(blobSprites)), _mouthOffset(mouthOffset)
{
}

void BossInkCaster::OnSpawn()
{
    _secondsToCast = TuningOf(_block).BossCastCooldown;
}

void BossInkCaster::Update()
{
    if (isDestroyed() || foundation::TimeScaler::IsPaused() || !_block.Active() || _block.IsCcFrozen()) {
        // The countdown is held here, not reset, so a freeze delays the next cast by its own
        // length.
        return;
    }
    _secondsToCast -= Time::Delta();
    if (_secondsToCast <= 0.0f) {
        // Restarted as the cast begins, so the lead time does not lengthen the beat.
        _secondsToCast = TuningOf(_block).BossCastCooldown;
        StartRoutine(cast());
    }
}

Task<> BossInkCaster::cast()
{
    _block.BlockAnimation().PlayOneShot("attack");
    co_await Seconds(TuningOf(_block).BossInkAttackLeadSeconds);
    // The block may have been destroyed during the wait.
    if (isDestroyed()) {
        co_return;
    }
    const data::BlockData& tuning = TuningOf(_block);
    // At least one blob is thrown even if the table says 0. A size of 2 blocks becomes 1.2 world
    // units, and the mouth is located now, after the boss may have moved.
    _block.Arena().Ink().SpawnInk(std::max(1, tuning.BossInkBlobCount), tuning.BossInkBlobSizeBlocks * BlockSize,
                                  tuning.BossInkHoldSeconds, tuning.BossInkFadeSeconds, _blobSprites,
                                  GetObject().ToWorld(_mouthOffset), tuning.BossInkTravelSeconds,
                                  tuning.BossInkCastStaggerSeconds);
}

} // namespace battle
