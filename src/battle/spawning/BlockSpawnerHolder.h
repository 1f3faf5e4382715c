#pragma once

#include "data/saves/GameData.h"
#include "data/tables/BlockType.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <map>

namespace battle {

class Arena;
class Block;
class BlockSpawner;
class IBattleObject;
class IScore;

/// The ring of 38 spawn points just out of sight, clockwise from the bottom of the left side, through which every
/// enemy enters. In a classic run its spawners follow the timeline by score; other modes switch them off and spawn by
/// index. Whoever listens to `OnSpawnBlock` puts the blocks on the field.
class BlockSpawnerHolder final : public engine::Component {
public:
    enum class Side { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    explicit BlockSpawnerHolder(Arena& arena);

    engine::Event<Block&> OnSpawnBlock;
    /// These two carry the wave's id, one right after the other.
    engine::Event<int> OnNewWave;
    engine::Event<int> OnNewWaveHolder;
    /// With the number of kinds now unlocked.
    engine::Event<int> OnUnlockNewBlock;
    engine::Event<const std::map<std::string, float>&> OnSpawnRatioChanged;

    /// Makes a treasure box below the parent, on its way from start to end. Without it there is no treasure.
    std::function<IBattleObject&(engine::Object& parent, engine::Vec2 start, engine::Vec2 end)> CreateTreasure;

    /// Before `Init`. It must last as long as the scene.
    void SetScore(IScore& score) { _score = &score; }
    IScore* Score() const { return _score; }

    /// Readies the ring for a run, with every spawner counting.
    void Init(engine::Vec2 target);
    void OnGameOver();
    /// Ignored during a parade.
    void SetActiveAll(bool active);
    void SetActiveAllInParade(bool active);
    bool IsInParade() const { return _isInParade; }
    /// Only these count.
    void SetActiveSpawners(const std::vector<int>& indices);
    void ClearAllEnemies();

    Block& SpawnBlock(int index, data::BlockType type);
    Block& SpawnBlock(data::BlockType type, Side from);
    Block& SpawnBlock(data::BlockType type, int index, int health, bool canMove);
    Block& SpawnBlockParade(int index, data::BlockType type, engine::Vec2 localPos);
    /// Null for an index outside the ring.
    Block* SpawnWaveBlock(int index, data::BlockType type, float hpMultiplier);
    /// Sends a treasure box across the ring.
    void SpawnTreasure(int index);
    /// Rebuilds the blocks of a saved run.
    void LoadData(const std::vector<data::GameData::Block>& blocks);

    engine::Object& RandomSprialParent() const;
    /// Left, top, right, bottom in turn, avoiding the points used in this wave.
    engine::Object& TransformParentSequence();

    int SpawnPointCount() const { return static_cast<int>(_blockSpawners.size()); }
    int SpawnPointTotal() const { return static_cast<int>(_blockParents.size()); }
    engine::Vec2 SpawnPositionAt(int index) const;
    engine::Vec2 SpawnRingCenter() const;
    engine::Vec2 SpawnRingHalfExtents() const;
    /// Moves the sides outwards, to make room for formations.
    void SetPositionParade();
    void SetPositionNormal();

    int CurrentWaveId() const { return _currentWaveId; }
    int GetTurnCountBlockSpawner() const;
    void LoadTurnCountBlockSpawner(int turnCount);
    void IncreaseWaveSpawner();

private:
    void unsubscribe();
    void applyLevelRange();
    void onScoreChange();
    void dispatchSpawnRatio();
    void newWave(int waveId);
    void unlockNewBlock(int unlocked);

    Arena& _arena;
    IScore* _score = nullptr;
    std::vector<engine::Object*> _blockParents;
    std::vector<BlockSpawner*> _blockSpawners;
    std::size_t _lvlRangeIndex = 0;
    int _lastScoreToIncrease = 0;
    int _currentWaveId = 0;
    std::size_t _nextSide = 0;
    std::vector<int> _pointsUsedInWave;
    bool _isInParade = false;
};

} // namespace battle
