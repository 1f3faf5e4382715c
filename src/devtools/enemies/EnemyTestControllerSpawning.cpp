/*
 * Puts enemies on the field by three routes: spawnOne follows the configured origin, placeEnemy
 * sets a block at an exact spot for scenarios, and spawnFromRandomSide serves the horde. All three
 * take their block from the arena's ring, apply the tuning for its kind and record it in _spawned.
 * Movement is set up after the position, because a block has to be aimed from where it finally
 * stands. The handles kept here can outlive their blocks, which is why alive and hp check them
 * first.
 */
#include "devtools/enemies/EnemyTestController.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/blocks/BlockMove.h"
#include "battle/enemies/BlockAbsorb.h"
#include "battle/enemies/BlockInvisible.h"
#include "battle/enemies/BlockSpiral.h"
#include "battle/enemies/BlockSplit.h"
#include "battle/enemies/BlockTeleport.h"
#include "battle/enemies/BlockWrapper.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

// How the enemy test puts enemies on the field: from where the config says, tuned as it says.

namespace devtools {

using battle::Block;
using data::BlockType;
using engine::Vec2;
using Origin = EnemyTestConfig::SpawnOrigin;

namespace {

// The configured index is clamped to 0 through this: -1 becomes 0 and 50 becomes 37.
constexpr int LastRingPoint = 37;

} // namespace

// Returns null when the ring could not make the block, after logging the failure. On success the
// block is already moving, tuned and, if asked for, wrapped.
Block* EnemyTestController::spawnOne(BlockType type)
{
    ++_spawnWave;
    battle::BlockSpawnerHolder& ring = _arena.Ring();
    ring.LoadTurnCountBlockSpawner(_spawnWave);
    Block* block = nullptr;
    // An exception from the ring becomes a warning and leaves block null, so a kind that cannot be
    // spawned does not stop the test.
    try {
        switch (_origin) {
        case Origin::Ring:
            block = &ring.SpawnBlock(type, std::clamp(_ringIndex, 0, LastRingPoint), _spawnHp, _canMove);
            break;
        case Origin::Side:
            // This overload takes neither health nor a movement flag, so the health is applied
            // afterwards and CanMove has no effect on this origin.
            block = &ring.SpawnBlock(type, _side);
            block->ApplyWaveHealth(_spawnHp);
            break;
        case Origin::FixedAbove:
        case Origin::MouseClick:
            // Ring point 0 is just a starting place; the position is replaced at once by a spot
            // above the character or by the last aimed point.
            block = &ring.SpawnBlock(type, 0, _spawnHp, _canMove);
            block->GetObject().SetPosition(_origin == Origin::FixedAbove ? characterPosition() + Vec2{0.0f, _spawnDist}
                                                                         : _lastMouseWorld);
            break;
        }
    } catch (const std::exception& error) {
        engine::Log::Warning("[EnemyTest] {}", error.what());
    }
    if (!block) {
        log("spawn FAILED: " + std::string(battle::NameOf(type)));
        return nullptr;
    }
    applyMovement(*block);
    applyBehaviourTuning(*block);
    // Blocks from the ring or a side are left out, since they still have their way into the field
    // ahead of them.
    if (_origin == Origin::FixedAbove || _origin == Origin::MouseClick) {
        startPathInside(*block);
    }
    if (_wrapNext) {
        applyWrapper(*block);
    }
    _spawned.emplace_back(*block);
    return block;
}

// Works from the configured origin as well as from the block, so it suits spawnOne alone; the
// other two routes handle movement themselves.
void EnemyTestController::applyMovement(Block& block)
{
    battle::BlockMove& move = block.BlockMove();
    const bool placed = _origin == Origin::FixedAbove || _origin == Origin::MouseClick;
    // A block with practically no speed is not aimed again, as there is no movement to redirect.
    if (_canMove && placed && move.Veclocity() > 0.01f) {
        // Aimed again from where it now stands.
        move.Init(block.Target(), move.Veclocity());
    }
    // Side spawns are exempt, in keeping with their spawn call, which takes no movement flag.
    if (!_canMove && _origin != Origin::Side) {
        move.SetActive(false, battle::ActivePriority::Force);
        return;
    }
    if (_speedMult != 1.0f) {
        move.ApplySpeedMultiplier(_speedMult);
    }
}

// Covers the kinds whose tuning lives on a component of the block. The pusher, the egg spawner,
// the boss and the zig zag are tuned through their table rows in syncKindRows instead. A block
// that lacks the expected component is left as it is.
void EnemyTestController::applyBehaviourTuning(Block& block)
{
    engine::Object& object = block.GetObject();
    const Vec2 target = block.Target();
    switch (block.BlockType()) {
    case BlockType::MochiMizuSakura:
        if (auto* invisible = object.Find<battle::BlockInvisible>()) {
            // Drawn anew for each block between the two configured shares; with both at 0.5 there
            // is no spread.
            invisible->Init(target, engine::Random::Game().Range(_invisMinPct, _invisMaxPct), _invisSecs);
        }
        break;
    case BlockType::NegikiriSakura:
        if (auto* teleport = object.Find<battle::BlockTeleport>()) {
            teleport->Init(target, _teleportPct);
        }
        break;
    case BlockType::Tamago:
        if (auto* split = object.Find<battle::BlockSplit>()) {
            split->Init(target, _splitPct);
        }
        break;
    case BlockType::Kakigori:
        if (auto* spiral = object.Find<battle::BlockSpiral>()) {
            spiral->SetRunAroundOverride(_spiralRunAround);
            spiral->Init(target);
        }
        break;
    case BlockType::Gummybear:
        if (auto* absorb = object.Find<battle::BlockAbsorb>()) {
            absorb->SetRateOverride(_absorbRate);
        }
        break;
    default:
        break;
    }
}

// The mochi, the negikiri and the tamago count their walk from where they cross into the field. One set down inside
// it never crosses, so it counts from where it stands.
void EnemyTestController::startPathInside(Block& block)
{
    engine::Object& object = block.GetObject();
    if (auto* invisible = object.Find<battle::BlockInvisible>()) {
        invisible->SetIsTriggerInvisible(true);
    }
    if (auto* teleport = object.Find<battle::BlockTeleport>()) {
        teleport->SetIsTriggerTeleport(true);
    }
    if (auto* split = object.Find<battle::BlockSplit>()) {
        split->SetIsTriggerSplit(true);
    }
}

void EnemyTestController::applyWrapper(Block& block)
{
    if (!_wrapperParams) {
        _wrapperParams.emplace();
    }
    // The block is handed the parameters here and listed in _wrapped, through which syncTunables
    // later passes on a changed bonus.
    block.GetObject().GetOrAdd<battle::BlockWrapper>().SetParams(_wrapperParams);
    // Ended blocks are dropped before adding, so the list does not grow with each wrapped spawn.
    std::erase_if(_wrapped, [](const engine::Ref<Block>& wrapped) { return !wrapped.Live(); });
    _wrapped.emplace_back(block);
    // Rounded rather than cut off: a bonus of 0.256 is logged as 26, not 25.
    log(fmt::format("wrapped +{}% HP", static_cast<int>(std::nearbyint(_wrapperParams->HpBonusPercent * 100.0f))));
}

// Ignores the configured origin, health, speed and wrapping, so a scenario gets the same setting
// whatever the panel says. Returns null on failure, which the caller has to check.
Block* EnemyTestController::placeEnemy(BlockType type, Vec2 position, bool canMove, int health)
{
    Block* block = nullptr;
    try {
        block = &_arena.Ring().SpawnBlock(type, 0, health, canMove);
    } catch (const std::exception& error) {
        engine::Log::Warning("[EnemyTest] {}", error.what());
    }
    if (!block) {
        log("spawn FAILED: " + Label(type));
        return nullptr;
    }
    block->GetObject().SetPosition(position);
    // Scenarios set their blocks side by side; they must not melt together.
    block->SetCanMerged(false);
    // The ring aimed the block from point 0; after the move it has to be aimed again at its
    // target, at the speed it already has.
    if (canMove) {
        block->BlockMove().Init(block->Target(), block->BlockMove().Veclocity());
    }
    applyBehaviourTuning(*block);
    _spawned.emplace_back(*block);
    return block;
}

// Takes health and speed from the config but neither the movement flag nor the wrapper, so horde
// blocks walk in even when CanMove is off.
void EnemyTestController::spawnFromRandomSide(BlockType type)
{
    constexpr int Sides = 4;
    const auto side = static_cast<battle::BlockSpawnerHolder::Side>(engine::Random::Game().Range(0, Sides));
    Block& block = _arena.Ring().SpawnBlock(type, side);
    block.ApplyWaveHealth(_spawnHp);
    if (_speedMult != 1.0f) {
        block.BlockMove().ApplySpeedMultiplier(_speedMult);
    }
    applyBehaviourTuning(block);
    _spawned.emplace_back(block);
}

void EnemyTestController::clearAll()
{
    _arena.Field().RemoveAll();
    _spawned.clear();
}

// A block can still be reachable while its destruction is under way, so both conditions are needed
// to call it alive.
bool EnemyTestController::alive(const engine::Ref<Block>& block)
{
    return block.Live() && !block->Destroyer().IsDestroy();
}

// Gives 0 for a block that has ended, so a caller can compare health without checking the handle
// first.
int EnemyTestController::hp(const engine::Ref<Block>& block)
{
    return alive(block) ? block->Health().Current() : 0;
}

} // namespace devtools
