/*
 * Holds and moves enemies on behalf of skill effects. A hold is a token from `Freeze`, given back
 * through `ReleasePull`; a push runs from `PushAway` through `Displace` to `Place`. Immunity is
 * tested when a stun, push or pull begins, while `Place` moves an immune enemy too.
 */
#include "chapter/skills/EnemyCc.h"

#include "battle/blocks/Block.h"
#include "battle/blocks/BlockMove.h"
#include "battle/blocks/BlockMoveStrategy.h"
#include "engine/scene/Object.h"
#include "foundation/utils/PlayfieldBounds.h"

namespace chapter {

using battle::Block;
using engine::Ref;
using engine::Vec2;

void EnemyCc::Stun(Block& block, float seconds, engine::TaskGroup& timers)
{
    if (block.IsStunImmune()) {
        return;
    }
    const int token = block.BlockMove().Freeze();
    timers.Start(engine::After(seconds, [stunned = Ref(block), token] { ReleasePull(stunned, token); }));
}

void EnemyCc::Place(Block& block, Vec2 position)
{
    block.GetObject().SetPosition(position);
    // Told after the move, so that the strategy finds the block at its new position.
    if (auto* strategy = block.BlockMove().Strategy()) {
        strategy->OnDisplaced();
    }
}

void EnemyCc::Displace(Block& block, Vec2 worldDelta)
{
    if (block.IsPushImmune()) {
        return;
    }
    Place(block, foundation::PlayfieldBounds::Clamp(block.Position() + worldDelta));
    block.SuppressMergeForKnockback();
}

void EnemyCc::PushAway(Block& block, Vec2 origin, float distance)
{
    Displace(block, DirectionOrUp(block.Position() - origin) * distance);
}

int EnemyCc::HoldForPull(Block& block)
{
    return block.IsPushImmune() ? NoHold : block.BlockMove().Freeze();
}

void EnemyCc::ReleasePull(const Ref<Block>& block, int token)
{
    if (token != NoHold && block.Live()) {
        block->BlockMove().Unfreeze(token);
    }
}

Vec2 DirectionOrUp(Vec2 offset)
{
    // Compared with a squared length, so it means 0.01 units: an offset of {0.005, 0} gives
    // 0.000025 and counts as up.
    constexpr float LeastLengthSquared = 0.0001f;
    return engine::LengthSquared(offset) < LeastLengthSquared ? Vec2{0.0f, 1.0f} : engine::Normalized(offset);
}

} // namespace chapter
