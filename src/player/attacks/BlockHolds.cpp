/*
 * Keeps blocks stunned or caught in a whirlwind, and lets them go after a delay. A stun is a
 * single task that freezes, waits and unfreezes by token. A wind hold is a list entry that each
 * `Catch` renews with a fresh touch number; `Release` starts a task that remembers the number and
 * gives up if it has changed meanwhile.
 */
#include "player/attacks/BlockHolds.h"

#include "battle/blocks/Block.h"
#include "battle/blocks/BlockMove.h"
#include "foundation/C.h"

namespace player {

using battle::Block;

namespace {

constexpr float Wind1ReleaseSeconds = 0.5f;
constexpr float Wind2ReleaseSeconds = 2.0f;

/// Null for an item, and for a block that has just died.
Block* livingBlock(battle::IBattleObject& obj)
{
    return engine::Ref<Block>(obj.AsBlock()).Live();
}

} // namespace

void BlockHolds::Stun(battle::IBattleObject& obj)
{
    if (Block* block = livingBlock(obj)) {
        StartTask(stun(block));
    }
}

void BlockHolds::Catch(battle::IBattleObject& obj, const battle::SpecialAttackData& data)
{
    Block* block = livingBlock(obj);
    if (!block) {
        return;
    }
    WindHold* hold = find(block);
    if (!hold) {
        // Holds whose block has died are swept out only when a new one is added, which is enough
        // to stop the list from growing without end.
        std::erase_if(_windHolds, [](const WindHold& old) { return !old.block.Live(); });
        hold = &_windHolds.emplace_back();
    }
    *hold = {block, data, ++_touches};
    block->SetSpecialAttackEffect(data);
}

void BlockHolds::Release(battle::IBattleObject& obj)
{
    if (const WindHold* hold = find(livingBlock(obj))) {
        StartTask(release(*hold));
    }
}

void BlockHolds::ReleaseAll()
{
    // The tasks wait before they erase anything, so the list does not change under this loop.
    for (const WindHold& hold : _windHolds) {
        StartTask(release(hold));
    }
}

BlockHolds::WindHold* BlockHolds::find(const Block* block)
{
    const auto hold = std::ranges::find(_windHolds, block, [](const WindHold& each) { return each.block.Live(); });
    // The null check matters: a dead hold's `Live()` is null too, so a search for null could
    // otherwise find it.
    return block && hold != _windHolds.end() ? &*hold : nullptr;
}

engine::Task<> BlockHolds::stun(engine::Ref<Block> block)
{
    // A token, not the movement's gate: there it would share its place with the freezing wind and with other stuns.
    // The block still counts as frozen when it dies meanwhile.
    const int token = block->BlockMove().Freeze(battle::BlockMove::Hold::Frozen);
    co_await engine::Seconds(C::GameConfig::SASystemConfig::LightingStunTime);
    if (block.Live()) {
        block->BlockMove().Unfreeze(token);
    }
}

// Takes a copy, because the list entry may be overwritten, moved or erased during the wait.
engine::Task<> BlockHolds::release(WindHold hold)
{
    const bool flicked = hold.data.AttackType == data::SpecialAttackType::WIND_1;
    co_await engine::Seconds(flicked ? Wind1ReleaseSeconds : Wind2ReleaseSeconds);
    // With touch 7 remembered, a `Catch` during the wait makes the entry 8, nothing is erased and
    // the block stays held. Of two releases of touch 7, the first to wake erases it and the second
    // does nothing.
    const bool lastTouch = std::erase_if(_windHolds, [&](const WindHold& now) { return now.touch == hold.touch; }) > 0;
    if (lastTouch && hold.block.Live()) {
        hold.block->SetSpecialAttackEffect({.AttackType = hold.data.AttackType,
                                            .TargetPosition = hold.data.TargetPosition,
                                            .AttackId = hold.data.AttackId});
    }
}

} // namespace player
