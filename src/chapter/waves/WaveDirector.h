#pragma once

#include "chapter/waves/WaveSpawnSelector.h"
#include "data/tables/BlockType.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace battle {
class BattleField;
class Block;
class BlockSpawnerHolder;
} // namespace battle

namespace chapter {

class BossBehavior;
struct WaveConfig;

/// Plays a chapter's waves on the field, one after the other, and removes enemies that have strayed far out of it.
class WaveDirector final : public engine::Owner {
public:
    /// Takes its hit point figures from the balance table. Someone else puts the ring's blocks on the field.
    WaveDirector(battle::BlockSpawnerHolder& spawner, battle::BattleField& battleField);

    float StartBlockHp = 0.0f;
    float HpPerWave = 0.0f;
    float BossBaseHp = 0.0f;
    /// For the outsized enemy of an ordinary wave.
    float BossHpMul = 0.0f;
    float BossScaleMul = 0.0f;

    engine::Event<> OnWaveChanged;

    /// True once the last wave has been played and the field is clear; false at once without waves. Stop the task to
    /// cancel the run, before the director is destroyed. The configuration must outlive it.
    engine::Task<bool> Run(const WaveConfig& config);
    /// Has the figures of the configuration's bosses rasterised at the size at which they will be drawn.
    static void PreloadBosses(const WaveConfig& config);
    /// Holds the cooldown, the boss and the search for strays; the waits within a wave follow game time alone.
    void SetPaused(bool paused);

    /// From 1; 0 before the first.
    int CurrentWave() const { return _currentWave; }
    int TotalWaves() const { return _totalWaves; }

private:
    struct ResolvedPin {
        int Idx = 0;
        data::BlockType Type = data::PlainBlockType;
        float HpMult = 1.0f;
        float SpeedMult = 1.0f;
    };

    engine::Task<> runWave(const WaveRecipe& recipe);
    engine::Task<> runProcedural(const WaveRecipe& recipe);
    engine::Task<> runFixedSpawner(const WaveRecipe& recipe);
    engine::Task<> runBoss(const WaveRecipe& recipe);
    engine::Task<> cooldown(float seconds);
    engine::Task<> strayWatchdog();

    void logWave(const WaveRecipe& recipe) const;
    std::vector<ResolvedPin> resolvePins(const WaveRecipe& recipe) const;
    void spawnWaveBoss(const WaveRecipe& recipe);
    void setUpBoss(battle::Block& boss, const WaveRecipe& recipe);
    /// Null for an index outside the ring.
    battle::Block* spawn(int index, data::BlockType type, int hp, float speed);
    int hpFrom(float base) const;
    int waveEnemyHp() const { return hpFrom(StartBlockHp); }
    int randomPoint() const;
    int alive() const;

    battle::BlockSpawnerHolder& _spawner;
    battle::BattleField& _battleField;
    WaveSpawnSelector _selector;
    float _prevRoot = -1.0f;
    bool _paused = false;
    engine::Ref<BossBehavior> _bossDriver;
    int _currentWave = 0;
    int _totalWaves = 0;
};

} // namespace chapter
