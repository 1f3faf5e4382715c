/*
 * Fades the block out, moves it to the point opposite its target and fades it in again, once the
 * base class calls act. During the routine the block neither moves nor collides, and _acting marks
 * it as busy. The start and end events bracket the whole sequence.
 */
#include "battle/enemies/BlockTeleport.h"

#include "battle/blocks/Block.h"
#include "battle/blocks/BlockMove.h"
#include "battle/health/HealthDisplay.h"
#include "data/tables/DataService.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"

namespace battle {

using namespace engine;

BlockTeleport::BlockTeleport(Block& block) : BlockPathAction(block, "sakura_idle", "sakura_hit") {}

void BlockTeleport::OnBlockInit(Vec2 target)
{
    Init(target, G::DataService().BlockConfig().TeleportDistance);
}

void BlockTeleport::OnReplace(Block& source)
{
    CopyStatus(source.GetObject().Get<BlockTeleport>());
}

data::GameData::BlockTeleport BlockTeleport::SaveData() const
{
    return {.StartPosition = _start, .HasTeleport = _done, .IsTriggerTeleport = _armed};
}

void BlockTeleport::LoadData(const data::GameData::BlockTeleport& record)
{
    _done = record.HasTeleport;
    _start = record.StartPosition;
    _armed = record.IsTriggerTeleport;
}

Task<> BlockTeleport::teleport()
{
    // Set before the event, so that listeners already see HasTeleport as true.
    _done = true;
    OnTeleportStart.Raise(*this);
    _acting = true;
    _block.BlockMove().SetActive(false, ActivePriority::Teleport);
    _block.HealthDisplay().ShowText(false);
    enableColliders(false);
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::Teleport);
    co_await _rig.Play("sakura_fadeout").Finished();

    // Mirrors the position through the target: from (3, 2) with a target of (1, 0) it lands on
    // (-1, -2). The velocity has to be reversed with it, or the block would move away from the
    // target.
    GetObject().SetPosition(2.0f * _target - GetObject().Position());
    _block.BlockMove().InverseVelocity();
    _block.HealthDisplay().ShowText(true);
    co_await _rig.Play("sakura_fadein").Finished();

    _acting = false;
    _block.BlockMove().SetActive(true, ActivePriority::Teleport);
    enableColliders(true);
    playIdle();
    // Raised last, when movement, colliders and the idle animation are back.
    OnTeleportEnd.Raise(*this);
}

} // namespace battle
