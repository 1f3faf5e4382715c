#pragma once

#include "battle/spawning/Spawner.h"
#include "data/tables/BlockType.h"
#include "engine/core/Math.h"

namespace data {
struct LevelRange;
}

namespace battle {

class Arena;
class Block;
class BlockSpawnerHolder;

/// The spawner of one point of the ring. In a classic run each of its turns is a wave; it also spawns on request.
class BlockSpawner final : public Spawner<Block> {
public:
    BlockSpawner(Arena& arena, BlockSpawnerHolder& holder, engine::Object& point);

    /// With the turn count.
    engine::Event<int> OnNewWave;
    /// With the number of kinds now unlocked.
    engine::Event<int> OnUnlockNewBlock;

    /// It needs its level range first.
    void Init(engine::Vec2 target);
    void SetNewLevelRangeData(const data::LevelRange& range);

    float SpawnRatio() const { return _ratioSpawn; }
    void IncreaseSpawnRatio(float percent) { setRatio(_ratioSpawn * (1.0f + percent)); }
    void IncreaseSpawnRatioAmount(float amount) { setRatio(_ratioSpawn + amount); }

    int GetTurnCount() const { return _turnCount; }
    void SetTurnCount(int turnCount) { _turnCount = turnCount; }
    void IncreaseTurnCount() { OnNewWave.Raise(++_turnCount); }

    /// With `isManualInit` the block is announced before anyone has initialised it.
    Block& SpawnWithType(data::BlockType type, bool isManualInit);
    Block& SpawnWithTypeParade(data::BlockType type, engine::Vec2 posLocal);

private:
    Block* spawn2() override;
    float calcTimeDelayWhenInit() override;
    float getRatioSpawnPerTime() override { return _ratioSpawn; }
    float calcTimeToNextWave() override;
    void onGameOver() override;

    Block& place(data::BlockType type, engine::Object& point, engine::Vec2 offset, bool init);
    data::BlockType pickBlockType() const;
    void setRatio(float ratio);
    void loadWeights();
    void scoreChange();

    Arena& _arena;
    BlockSpawnerHolder& _holder;
    engine::Object& _point;
    engine::Vec2 _target{};
    float _ratioSpawn = 0.0f;
    std::vector<float> _blockPoolWeights;
    const data::LevelRange* _lvlRange = nullptr;
};

} // namespace battle
