/*
 * Runs the waves in order as one coroutine, with a watchdog beside it that removes enemies which
 * stay outside the playfield. Each wave waits out its spawn delay, puts out its enemies and then
 * cools down, or, if it is a boss wave, lasts until the boss has gone. The steps share the number
 * of the current wave, which also sets the enemies' health, and the pause flag, which the cooldown
 * and the watchdog look at each time they wake.
 */
#include "chapter/waves/WaveDirector.h"

#include "battle/blocks/Block.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/field/BattleField.h"
#include "battle/field/Destroyer.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "chapter/waves/BossBehavior.h"
#include "chapter/waves/WaveConfig.h"
#include "data/tables/DataService.h"
#include "engine/core/Log.h"
#include "foundation/G.h"
#include "foundation/utils/PlayfieldBounds.h"
#include "foundation/utils/XRandom.h"

namespace chapter {

using battle::Block;
using engine::Log;
using engine::Task;

namespace {
// A cooldown that has more than this left is cut down to it once the field is empty.
constexpr float ClearedCooldownClamp = 3.0f;
constexpr float StrayCullSeconds = 3.0f;
constexpr float WatchdogTick = 0.5f;
} // namespace

WaveDirector::WaveDirector(battle::BlockSpawnerHolder& spawner, battle::BattleField& battleField)
    : _spawner(spawner), _battleField(battleField)
{
    const data::BlockConfig& config = G::DataService().BlockConfig();
    StartBlockHp = config.StartBlockHp;
    HpPerWave = config.HpPerWave;
    BossBaseHp = config.BossBaseHp;
    BossHpMul = config.BossHpMul;
    BossScaleMul = config.BossScaleMul;

    // The points go to the selector in the spawner's own order, because the indices that it gives
    // back are used to spawn.
    std::vector<engine::Vec2> positions;
    for (int i = 0; i < _spawner.SpawnPointTotal(); ++i) {
        positions.push_back(_spawner.SpawnPositionAt(i));
    }
    _selector.Configure(positions, _spawner.SpawnRingCenter());
}

Task<bool> WaveDirector::Run(const WaveConfig& config)
{
    if (config.Waves.empty()) {
        co_return false;
    }
    _totalWaves = static_cast<int>(config.Waves.size());
    Log::Info("[WaveDirector] ===== RUN start: {} waves =====", _totalWaves);
    // The watchdog loops without an end of its own, so it is held by a group that is local to this
    // run.
    engine::TaskGroup watchdog;
    watchdog.Start(strayWatchdog());

    _currentWave = 0;
    for (const WaveRecipe& recipe : config.Waves) {
        // The number goes up before the event is raised, so that listeners already read the new
        // wave from `CurrentWave`. The health formula counts on it as well.
        ++_currentWave;
        OnWaveChanged.Raise();
        _spawner.LoadTurnCountBlockSpawner(0);
        co_await runWave(recipe);
    }
    // An ordinary wave ends with its cooldown, whether or not its enemies are dead, so some may
    // still be about after the last one.
    co_await engine::Until([&] { return alive() == 0; });
    co_return true;
}

void WaveDirector::SetPaused(bool paused)
{
    _paused = paused;
    // There is a driver only while a boss without a move strategy of its own is out.
    if (_bossDriver) {
        _bossDriver->SetEnabled(!paused);
    }
}

Task<> WaveDirector::runWave(const WaveRecipe& recipe)
{
    logWave(recipe);
    if (recipe.SpawnDelay > 0.0f) {
        Log::Info("[WaveDirector] wave {}: spawn_delay wait {}s", _currentWave, recipe.SpawnDelay);
        co_await engine::Seconds(recipe.SpawnDelay);
    }
    // A boss wave returns from here, so it has neither a treasure box nor a cooldown, whatever its
    // recipe says.
    if (recipe.IsBoss()) {
        co_await runBoss(recipe);
        Log::Info("[WaveDirector] ■ WAVE {} end (boss dead)", _currentWave);
        co_return;
    }
    if (recipe.HasBoss()) {
        // The outsized enemy comes ahead of the others, and the wave does not wait for its death.
        spawnWaveBoss(recipe);
    }
    if (recipe.HasFixedSpawner()) {
        co_await runFixedSpawner(recipe);
    } else {
        co_await runProcedural(recipe);
    }
    // This goes by the id in the recipe, not by the place in the run: id 19 leaves 9 and brings a
    // box, even if it is the fourth wave played.
    if (recipe.WaveId % 10 == 9 && G::DataService().BlockConfig().TreasureEnabled) {
        Log::Info("[WaveDirector] wave {}: spawn treasure (wave_id={} ends in 9)", _currentWave, recipe.WaveId);
        _spawner.SpawnTreasure(randomPoint());
    }
    co_await cooldown(recipe.Cooldown);
    Log::Info("[WaveDirector] ■ WAVE {} end", _currentWave);
}

// Counts down in unpaused frames. With 10 seconds given and the field empty at 6 left, the rest
// drops to 3, so the wait takes 7 in all. At 3 or less nothing is cut, so the cut happens at most
// once. Zero or less returns without waiting a frame.
Task<> WaveDirector::cooldown(float seconds)
{
    Log::Info("[WaveDirector] wave {}: cooldown start {}s (alive={})", _currentWave, seconds, alive());
    while (seconds > 0.0f) {
        co_await engine::NextFrame();
        if (_paused) {
            continue;
        }
        seconds -= engine::Time::Delta();
        if (seconds > ClearedCooldownClamp && alive() == 0) {
            seconds = ClearedCooldownClamp;
            Log::Info("[WaveDirector] wave {}: cleared -> clamp cooldown to {}s", _currentWave, seconds);
        }
    }
    Log::Info("[WaveDirector] wave {}: cooldown done (alive={})", _currentWave, alive());
}

Task<> WaveDirector::strayWatchdog()
{
    struct Stray {
        engine::Ref<Block> block;
        float seconds = 0.0f;
    };
    std::vector<Stray> strays;
    for (;;) {
        co_await engine::Seconds(WatchdogTick);
        // A paused tick leaves the list alone, so the time that a stray has gathered is kept over
        // the pause.
        if (_paused) {
            continue;
        }
        // The list is built anew on each tick from the blocks that are outside now. One that has
        // come back in is not carried over, and starts from zero if it strays again.
        const std::vector<Stray> earlier = std::exchange(strays, {});
        for (Block* block : _battleField.GetAllBlocks()) {
            if (!foundation::PlayfieldBounds::IsOutside(block->Position())) {
                continue;
            }
            const auto seen = std::ranges::find(earlier, block, [](const Stray& stray) { return stray.block.Live(); });
            // The first sighting counts as a whole tick, 0.5 seconds. The sixth in a row makes
            // 3.0, which is no longer below the limit, and the block is destroyed.
            const float seconds = WatchdogTick + (seen == earlier.end() ? 0.0f : seen->seconds);
            if (seconds < StrayCullSeconds) {
                strays.push_back({block, seconds});
                continue;
            }
            Log::Warning("[WaveDirector] stray cull: {} off-field {:.1f}s -> force destroy",
                         battle::NameOf(block->BlockType()), seconds);
            block->Destroyer().DoDestroy();
        }
    }
}

void WaveDirector::logWave(const WaveRecipe& r) const
{
    // The mode is chosen in the same precedence as in `runWave`. The `enemyHp` figure is that of
    // ordinary enemies, also for a boss wave.
    const char* mode = r.IsBoss() ? "BOSS" : r.HasFixedSpawner() ? "FIXED" : "PROCEDURAL";
    Log::Info("[WaveDirector] ▶ WAVE {}/{} (id={} '{}') mode={} harmony={} nodes={} spawnersPerNode={} cooldown={}s "
              "burstCount={} burstInterval={}s spawnDelay={}s speedMult={} scale={} enemyHp={} blockTypes=[{}] "
              "sides=[{}] pins={} fixedGroups={}",
              _currentWave, _totalWaves, r.WaveId, r.Label, mode, r.Harmony, r.Nodes, r.SpawnersPerNode, r.Cooldown,
              r.BurstCount, r.BurstInterval, r.SpawnDelay, r.SpeedMult, r.Scale, waveEnemyHp(),
              fmt::join(r.BlockTypes, ","), fmt::join(r.Sides, ","), r.Spawns.size(), r.FixedSpawner.size());
}

// Health grows by a fixed amount with each wave: a base of 10 with 5 per wave gives 10 + 15 - 1 =
// 24 in wave 3. It never falls below 1.
int WaveDirector::hpFrom(float base) const
{
    return std::max(1, engine::RoundToInt(base + HpPerWave * static_cast<float>(_currentWave) - 1.0f));
}

int WaveDirector::randomPoint() const
{
    return foundation::XRandom::Range(0, _spawner.SpawnPointTotal());
}

int WaveDirector::alive() const
{
    return _battleField.CountBlocks();
}

} // namespace chapter
