/*
 * Acts on the whole field: freezes and thaws it, refills it after deaths and feeds the horde. Its
 * waits are coroutines started in _cts, so they end with the scene. Two flags, _respawnPending and
 * _hordeLoopRunning, keep a second respawn wait or horde loop from running beside the first.
 * onFieldAdded is the entry point for blocks, as it attaches the death listener that leads to the
 * log and to the automatic respawn.
 */
#include "devtools/enemies/EnemyTestController.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockAnimation.h"
#include "battle/blocks/BlockMove.h"
#include "battle/enemies/BlockWrapper.h"
#include "battle/health/Health.h"
#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"

// The enemy test's dealings with the field as a whole: freezing it, refilling it, the horde, and what it hears.

namespace devtools {

using battle::Block;

namespace {

constexpr float RespawnSeconds = 0.6f;
constexpr float FreezeSeconds = 2.0f;
constexpr float ShortestHordeInterval = 0.05f;
constexpr engine::Color FrozenTint{0.4f, 0.7f, 1.0f, 1.0f};
constexpr engine::Color NoTint{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace

void EnemyTestController::freezeAll()
{
    const std::vector<Block*> blocks = _arena.Field().GetAllBlocks();
    for (Block* block : blocks) {
        // Switched off and on under the Freeze priority, apart from the Force priority with which
        // applyMovement holds blocks that are told not to move.
        block->BlockMove().SetActive(false, battle::ActivePriority::Freeze);
        block->BlockAnimation().SetBaseDarkTint(FrozenTint);
    }
    log(fmt::format("froze {} (2s)", blocks.size()));
    _cts.Start(unfreezeSoon());
}

engine::Task<> EnemyTestController::unfreezeSoon()
{
    co_await engine::Seconds(FreezeSeconds);
    // Asks the field again rather than keeping the earlier pointers, since blocks may have died
    // during the wait. Blocks added meanwhile are covered as well.
    for (Block* block : _arena.Field().GetAllBlocks()) {
        block->BlockMove().SetActive(true, battle::ActivePriority::Freeze);
        block->BlockAnimation().SetBaseDarkTint(NoTint);
    }
}

// Gathers deaths that come close together into one respawn. With three deaths 0.1 seconds apart,
// the first starts the 0.6 second wait, the other two return at once, and one spawn follows.
engine::Task<> EnemyTestController::respawnSoon()
{
    if (_respawnPending) {
        co_return;
    }
    _respawnPending = true;
    // Declared after the early return, so a call that was turned away does not clear the flag of
    // the one still waiting. It also clears the flag if the wait is cancelled.
    const engine::ScopeExit clear([this] { _respawnPending = false; });
    co_await engine::Seconds(RespawnSeconds);
    if (_ready) {
        scenarioSpawnSelected();
    }
}

void EnemyTestController::onFieldAdded(battle::IBattleObject& obj)
{
    auto* block = dynamic_cast<Block*>(&obj);
    if (!block) {
        return;
    }
    // A pooled block can be added again in a later life; unsubscribing first keeps one
    // subscription, so a death is logged once.
    block->Health().OnDead.Unsubscribe(this, &EnemyTestController::onAnyDead);
    block->Health().OnDead.Subscribe(this, &EnemyTestController::onAnyDead);
    // A wrapper stays on a pooled block into its later lives: only the blocks wrapped in this life keep theirs.
    auto* wrapper = block->GetObject().Find<battle::BlockWrapper>();
    const bool wrappedNow =
        std::ranges::any_of(_wrapped, [block](const engine::Ref<Block>& wrapped) { return wrapped.Live() == block; });
    if (wrapper && wrapper->Params() && !wrappedNow) {
        wrapper->SetParams(std::nullopt);
    }
}

void EnemyTestController::onAnyDead(battle::IBattleObject& obj)
{
    const auto* block = dynamic_cast<const Block*>(&obj);
    log((block ? Label(block->BlockType()) : std::string("?")) + " died");
    if (_autoRespawn) {
        _cts.Start(respawnSoon());
    }
}

void EnemyTestController::onMerged(Block& block)
{
    log("merged → " + Label(block.BlockType()));
}

void EnemyTestController::setHorde(bool on)
{
    _hordeOn = on;
    // Switching off and on again within one interval finds the old loop still waiting. It sees
    // _hordeOn set when it wakes and carries on, so no second loop is needed.
    if (on && !_hordeLoopRunning) {
        _cts.Start(hordeLoop());
    }
    log(on ? "HORDE on" : "HORDE off");
}

engine::Task<> EnemyTestController::hordeLoop()
{
    _hordeLoopRunning = true;
    const engine::ScopeExit ended([this] { _hordeLoopRunning = false; });
    while (_hordeOn) {
        const int alive = _arena.Field().CountBlocks();
        // Fills up to the limit, counting all blocks on the field. With 8 per wave and a limit of
        // 120, 115 alive gives 5 more, and 130 alive gives none.
        const int count = std::min(_hordeCount, std::max(0, _hordeMaxAlive - alive));
        const auto& types = HordeTypes();
        for (int i = 0; i < count; ++i) {
            const auto pick = static_cast<std::size_t>(engine::Random::Game().Range(0, int(types.size())));
            spawnFromRandomSide(types[pick]);
        }
        co_await engine::Seconds(std::max(_hordeInterval, ShortestHordeInterval));
    }
}

} // namespace devtools
