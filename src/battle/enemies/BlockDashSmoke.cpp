/*
 * Sets the puff rate from the block's tuning at spawn, then switches the emitter on and off with
 * the block's movement.
 */
#include "battle/enemies/BlockDashSmoke.h"

#include "battle/blocks/Block.h"
#include "battle/blocks/BlockMove.h"
#include "data/tables/balance/BlockData.h"
#include "engine/render/Particles.h"

namespace battle {

using namespace engine;

namespace {

constexpr float ShortestInterval = 0.01f;
constexpr float UsualInterval = 0.12f;

} // namespace

void BlockDashSmoke::OnSpawn()
{
    const float interval = TuningOf(_block).DashSmokeInterval;
    // An interval of 0.2 gives 5 puffs a second; zero and other tiny values fall back to 0.12.
    _puffs.Settings().rate = 1.0f / (interval > ShortestInterval ? interval : UsualInterval);
}

void BlockDashSmoke::Update()
{
    const bool smoking = _block.BlockMove().Active() && TuningOf(_block).DashSmokeEnabled;
    if (smoking && !_puffs.IsEmitting()) {
        _puffs.Play();
    } else if (!smoking && _puffs.IsEmitting()) {
        _puffs.Stop();
    }
}

} // namespace battle
