/*
 * Lets a behaviour tree script the waves of a run in the parade variant. The constructor registers
 * named conditions and actions with the tree's runner and loads the tree, which stays disabled
 * until Init finds the variant and starts it. The tasks then read the score, the profile and the
 * current wave, and spawn through the BlockSpawnerHolder. They also share fields: a parade sets
 * the time that WaitCustom counts down, and CreatedParade or NotCreateParade decides what
 * WaitForNextWave answers between its waves.
 */
#include "classic/parade/EventSpawner.h"

#include "battle/blocks/BlockKinds.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "battle/spawning/IScore.h"
#include "classic/parade/BehaviourTreeRunner.h"
#include "data/profile/ProfileService.h"
#include "data/saves/GameDataService.h"
#include "data/tables/DataService.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"

namespace classic {

using enum TaskStatus;

namespace {

constexpr std::string_view TreePath = "Data/Parade/EventTree.txt";
constexpr std::size_t MostParadeNames = 10;
/// The tree's name for the stage of the unlocks at the start, at which the profile counts one; each later kind's row
/// names the stage at which it unlocks, counted by its place in the tables.
constexpr std::string_view FirstStage = "Basic";
constexpr int FirstStageUnlocked = 1;
constexpr auto StageCount = static_cast<std::size_t>(1 + battle::ClassicKindCount - battle::ClassicKindsAtStart);

bool isParadeVariant()
{
    return G::GameDataService().GetGameData().GameMode == data::GameModeABTesting::Parade;
}

TaskStatus checkUnlocked(int type)
{
    return SucceedIf(G::ProfileService().GetCurrentBlockTypeUnlocked() == type);
}

/// A name that is no stage is the first.
int unlockBlockNamed(std::string_view name)
{
    if (name == FirstStage) {
        return FirstStageUnlocked;
    }
    for (int order = battle::ClassicKindsAtStart; order < battle::ClassicKindCount; ++order) {
        if (battle::KindOf(battle::KindAtOrder(order)).ParadeStage == name) {
            return order;
        }
    }
    return FirstStageUnlocked;
}

} // namespace

EventSpawner::EventSpawner(battle::BlockSpawnerHolder& spawnerHolder, const battle::IScore& score)
    : _spawnerHolder(spawnerHolder), _score(score), _treeRunner(GetObject().Add<BehaviourTreeRunner>())
{
    defineConditions();
    defineActions();
    _treeRunner.Load(engine::Resources::Read(TreePath));
    _treeRunner.SetEnabled(false);
}

void EventSpawner::Init()
{
    if (!isParadeVariant()) {
        _treeRunner.SetEnabled(false);
        return;
    }
    // The previous run may have ended in a parade, which nothing else would lift.
    if (_spawnerHolder.IsInParade()) {
        _spawnerHolder.SetActiveAllInParade(true);
    }
    _treeRunner.Reset();
    _isCreatedParade = true;
    // -1 lies below every wave that WaitForNextWave accepts, so its first call in the new run sets
    // a fresh target instead of keeping one from the last run.
    _nextWaveSpawn = -1;
    setState(GameState::Running);
}

void EventSpawner::OnPause()
{
    if (isParadeVariant()) {
        setState(GameState::Paused);
    }
}

void EventSpawner::OnResume()
{
    if (isParadeVariant()) {
        setState(GameState::Running);
    }
}

void EventSpawner::setState(GameState state)
{
    _state = state;
    _treeRunner.SetEnabled(state == GameState::Running);
}

void EventSpawner::defineConditions()
{
    BehaviourTreeRunner& tree = _treeRunner;
    tree.Define("GameIsRunning", 0, 0, [this](TreeTask&) { return SucceedIf(_state == GameState::Running); });
    tree.Define("ScoreInRange", 2, 2, [this](TreeTask& task) {
        return SucceedIf(task.Int(0) <= _score.Current() && _score.Current() <= task.Int(1));
    });
    tree.Define("CheckUnlocked", 1, 1, [](TreeTask& task) { return checkUnlocked(task.Int(0)); });
    tree.Define("CheckUnlockedType", 1, 1,
                [](TreeTask& task) { return checkUnlocked(unlockBlockNamed(task.Arguments.front())); });
    tree.Define("WaitForWaveId", 1, 1, [this](TreeTask& task) { return waitForWaveId(task.Int(0)); });
    tree.Define("WaitForNextWave", StageCount, StageCount, [this](TreeTask& task) { return waitForNextWave(task); });
    tree.Define("WaitCustom", 0, 0, [this](TreeTask&) { return waitCustom(); });
}

void EventSpawner::defineActions()
{
    // Wraps a plain function as a task without arguments that succeeds in the frame it runs. The
    // inner lambda copies the action because the runner calls it long after this helper's
    // parameter is gone.
    const auto instant = [this](std::string name, std::function<void()> action) {
        _treeRunner.Define(std::move(name), 0, 0, [action](TreeTask&) {
            action();
            return Succeeded;
        });
    };
    instant("WaitDone", [this] { _timeWaitNextWaveAfterSpawnParade = 0.0f; });
    instant("ClearAllEnemies", [this] { _spawnerHolder.ClearAllEnemies(); });
    instant("PauseTimeLine", [this] { _spawnerHolder.SetActiveAllInParade(false); });
    instant("ResumeTimeLine", [this] { _spawnerHolder.SetActiveAllInParade(true); });
    instant("CreatedParade", [this] { _isCreatedParade = true; });
    instant("NotCreateParade", [this] { _isCreatedParade = false; });

    _treeRunner.Define("Spawn", 4, 4, [this](TreeTask& task) { return spawn(task); });
    _treeRunner.Define("SpawnParade", 1, MostParadeNames, [this](TreeTask& task) {
        spawnParade(task.Arguments);
        return Succeeded;
    });
    _treeRunner.Define("StopTree", 0, 0, [this](TreeTask&) {
        _treeRunner.Reset();
        setState(GameState::Paused);
        return Running;
    });
}

// It does not hold the tree but answers Succeeded or Failed at once. With an interval of 5 it
// succeeds on waves 5 and 10. Wave 0 is ruled out because 0 % 5 is also 0, and an interval of 0
// because it would divide by zero.
TaskStatus EventSpawner::waitForWaveId(int waveInterval) const
{
    const int wave = _spawnerHolder.CurrentWaveId();
    return SucceedIf(wave > 0 && waveInterval != 0 && wave % waveInterval == 0);
}

// Counts waves up to a target kept in _nextWaveSpawn. With an argument of 2 and no target, wave 3
// sets the target to 5 and fails; wave 4 answers Running, or Succeeded after NotCreateParade; wave
// 5 succeeds and clears the target, so that the next call sets a new one.
TaskStatus EventSpawner::waitForNextWave(const TreeTask& task)
{
    const int wave = _spawnerHolder.CurrentWaveId();
    if (wave <= 0) {
        return Failed;
    }
    TaskStatus status = _isCreatedParade ? Running : Succeeded;
    if (_nextWaveSpawn < wave) {
        // The first stage counts as one, while the arguments start at zero. A count beyond the
        // arguments, or one of 0, which wraps to a huge unsigned index, takes the first argument.
        const auto index = static_cast<std::size_t>(G::ProfileService().BlockTypeUnlocked() - 1);
        _nextWaveSpawn = wave + task.Int(index < task.Arguments.size() ? index : 0);
        status = Failed;
    }
    if (wave >= _nextWaveSpawn) {
        _nextWaveSpawn = 0;
        status = Succeeded;
    }
    return status;
}

// Tests before it subtracts, so the frame that uses up the time still answers Running: 0.01 left
// and a frame of 0.02 give Running, then Failed at -0.01. A finished wait is Failed, never
// Succeeded.
TaskStatus EventSpawner::waitCustom()
{
    const bool isOver = _timeWaitNextWaveAfterSpawnParade <= 0.0f;
    _timeWaitNextWaveAfterSpawnParade -= engine::Time::Delta();
    return isOver ? Failed : Running;
}

// The first argument goes to SpawnBlock; then come the type, the count and the seconds between
// blocks. With a count of 2 and a gap of 1, one block appears on the first frame, one about a
// second later, and success follows after one more gap.
TaskStatus EventSpawner::spawn(TreeTask& task)
{
    if (!task.Item.has_value()) {
        _spawnerHolder.IncreaseWaveSpawner();
        task.Item = SpawnData{.Type = static_cast<data::BlockType>(task.Int(1)), .Count = task.Int(2)};
    }
    auto& file = std::any_cast<SpawnData&>(task.Item);
    file.RemainSeconds -= engine::Time::Delta();
    if (file.RemainSeconds > 0.0f) {
        return Running;
    }
    if (file.Count <= 0) {
        engine::Log::Info("Spawn success");
        return Succeeded;
    }
    --file.Count;
    file.RemainSeconds = task.Float(3);
    _spawnerHolder.SpawnBlock(task.Int(0), file.Type);
    return Running;
}

void EventSpawner::spawnParade(const std::vector<std::string>& names)
{
    const std::vector<data::ParadeEnemies>& levels = G::DataService().ParadeEnemies();
    if (levels.empty()) {
        return;
    }
    const std::string name = chooseParade(names);
    _spawnerHolder.IncreaseWaveSpawner();
    const auto found = std::ranges::find(levels, name, &data::ParadeEnemies::FileNameLevel);
    const data::ParadeEnemies& level = found == levels.end() ? levels.front() : *found;
    engine::Log::Info("<color=green> NAME FILE PARADE: {} </color> ", name);
    engine::Log::Info("<color=green> WAIT TIME: {} </color> ", level.TimeWaitNextWave);
    // Clearing comes before the spawning below, or it could take the new formation with it.
    if (level.IsClearAllEnemies) {
        _spawnerHolder.ClearAllEnemies();
    }
    _timeWaitNextWaveAfterSpawnParade = level.TimeWaitNextWave;
    for (const data::ListEnemiesInPoint& point : level.ListEnemiesInPoint) {
        for (const data::EnemyInfo& enemy : point.ListEnemiesInfo) {
            _spawnerHolder.SpawnBlockParade(point.IdPoint, static_cast<data::BlockType>(enemy.Id),
                                            {enemy.PositionEnemy.PosX, enemy.PositionEnemy.PosY});
        }
    }
}

// Draws a name by weight and remembers the weights for the next draw. With weights 1, 2 and 1, a
// roll of 3 leaves 2 after the first name and 0 after the second, which is chosen; the other two
// rise to 2 and it keeps its 2.
std::string EventSpawner::chooseParade(const std::vector<std::string>& names)
{
    auto& weights = RandomParadeListWeight;
    const auto isListed = [&](const std::string& name) {
        return std::ranges::any_of(weights, [&](const auto& entry) { return entry.first == name; });
    };
    if (weights.size() != names.size() || !std::ranges::all_of(names, isListed)) {
        weights.clear();
        for (const std::string& name : names) {
            if (!isListed(name)) {
                weights.emplace_back(name, 1);
            }
        }
    }
    int total = 0;
    for (const auto& entry : weights) {
        total += entry.second;
    }
    int roll = engine::Random::Game().Range(0, total) + 1;
    std::string chosen;
    for (auto& [name, weight] : weights) {
        // Subtracted before the weight may grow, so the roll is measured against the same total it
        // was drawn from.
        roll -= weight;
        if (roll <= 0 && chosen.empty()) {
            chosen = name;
        } else {
            ++weight;
        }
    }
    return chosen;
}

} // namespace classic
