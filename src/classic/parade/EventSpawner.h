#pragma once

#include "classic/parade/TreeTask.h"
#include "data/tables/BlockType.h"
#include "engine/scene/Component.h"

namespace battle {
class BlockSpawnerHolder;
class IScore;
} // namespace battle

namespace classic {

class BehaviourTreeRunner;

/// The scripted events of a classic run's parade variant: files of enemies, and formations during which the ring's own
/// spawners stand still. It offers the tasks, and the behaviour tree in `Data/Parade/EventTree.txt` arranges them. In
/// the other variants it does nothing.
class EventSpawner final : public engine::Component {
public:
    enum class GameState { Running = 0, Paused = 1 };

    /// Adds the tree's runner to its own object.
    EventSpawner(battle::BlockSpawnerHolder& spawnerHolder, const battle::IScore& score);

    /// The parades last chosen among, in their order. One that is passed over grows more likely.
    std::vector<std::pair<std::string, int>> RandomParadeListWeight;

    void Init();
    void OnPause();
    void OnResume();
    void OnGameOver() { OnPause(); }

    BehaviourTreeRunner& TreeRunner() const { return _treeRunner; }

private:
    struct SpawnData {
        data::BlockType Type = data::PlainBlockType;
        int Count = 0;
        float RemainSeconds = 0.0f;
    };

    void defineConditions();
    void defineActions();
    void setState(GameState state);

    TaskStatus waitForWaveId(int waveInterval) const;
    TaskStatus waitForNextWave(const TreeTask& task);
    TaskStatus waitCustom();
    TaskStatus spawn(TreeTask& task);
    void spawnParade(const std::vector<std::string>& names);
    std::string chooseParade(const std::vector<std::string>& names);

    battle::BlockSpawnerHolder& _spawnerHolder;
    const battle::IScore& _score;
    BehaviourTreeRunner& _treeRunner;
    GameState _state = GameState::Paused;
    int _nextWaveSpawn = -1;
    bool _isCreatedParade = true;
    float _timeWaitNextWaveAfterSpawnParade = 0.0f;
};

} // namespace classic
