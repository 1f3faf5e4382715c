/*
 * Plays the egg's appearance, then, when the path action fires, a splitting animation that ends
 * with two new blocks in place of this one. The path state in _start, _done and _armed comes from
 * the base class and is what gets saved. Health is checked both before and after the animation,
 * because it can change in between.
 */
#include "battle/enemies/BlockSplit.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockMove.h"
#include "battle/blocks/BlockPool.h"
#include "battle/field/BattleField.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "battle/health/HealthDisplay.h"
#include "data/tables/DataService.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"

namespace battle {

using namespace engine;

namespace {

constexpr const char* Idle = "egg_idle";
constexpr const char* Appear = "egg_appear";

} // namespace

BlockSplit::BlockSplit(Block& block, std::array<Vec2, 2> anchors)
    : BlockPathAction(block, Idle, "egg_hit"), _anchors(anchors)
{
}

void BlockSplit::Init(Vec2 target, float share)
{
    begin(target, share);
    GetObject().SetRotation(0.0f);
    _rig.Play(Appear);
    _rig.Queue(Idle, Loop::Yes);
}

void BlockSplit::OnBlockInit(Vec2 target)
{
    Init(target, G::DataService().BlockConfig().SplitDistance);
}

void BlockSplit::OnReplace(Block& source)
{
    // Copies _done alone, so a block that replaces one that has split counts as split too.
    CopyStatus(source.GetObject().Get<BlockSplit>());
}

data::GameData::BlockSplit BlockSplit::SaveData() const
{
    return {.StartPosition = _start, .HasSplit = _done, .IsTriggerSplit = _armed};
}

void BlockSplit::LoadData(const data::GameData::BlockSplit& record)
{
    _done = record.HasSplit;
    _start = record.StartPosition;
    // Written directly, whereas SetIsTriggerSplit goes through Arm.
    _armed = record.IsTriggerSplit;
}

void BlockSplit::act()
{
    // Set even when there are too few hit points, so the chance is used up either way.
    _done = true;
    if (canSplit()) {
        StartRoutine(split());
    }
}

bool BlockSplit::flinches() const
{
    return !_acting && !_rig.IsPlaying(Appear);
}

bool BlockSplit::canSplit() const
{
    // With 1 hit point, the integer halving in makeHalves would give 0.
    return _block.Health().Current() > 1;
}

Task<> BlockSplit::split()
{
    _acting = true;
    _block.RemoveGumEffect();
    _block.BlockMove().SetActive(false, ActivePriority::Split);
    enableColliders(false);
    _block.HealthDisplay().ShowText(false);

    // The halves part across the way, whichever way round keeps the figure on its feet.
    const Vec2 across = Perpendicular(Normalized(_target - GetObject().Position()));
    // Flipping a vector that points left keeps the angle within 90 degrees of upright. A block
    // standing on its target has no direction and gets 0.
    GetObject().SetRotation(LengthSquared(across) > 0.0f ? AngleOf(across.x < 0.0f ? -across : across) : 0.0f);
    co_await _rig.Play("egg_split").Finished();

    if (isDestroyed()) {
        co_return;
    }
    // Releases the hold under the same priority that set it.
    _block.BlockMove().SetActive(true, ActivePriority::Split);
    if (canSplit()) {
        makeHalves();
    }
    // Comes after makeHalves, which still reads this block's parent, position, health and score.
    // The block goes even if no halves were made.
    _block.Destroyer().DoDestroy();
}

void BlockSplit::makeHalves()
{
    for (const Vec2& anchor : _anchors) {
        Block& half = _block.Pool().Spawn();
        half.GetObject().SetParent(GetObject().Parent());
        half.GetObject().SetPosition(GetObject().ToWorld(anchor));
        // Integer division drops the odd point: 5 hit points make two halves of 2.
        half.Init(_target, _block.Health().Current() / 2, _block.Score());
        half.UpdateStatus(_block);
        _block.Arena().Field().Add(half);
    }
}

} // namespace battle
