#pragma once

#include <string>
#include <vector>

namespace engine {
class JsonMembers;
}

namespace chapter {

/// One enemy of a procedural wave, placed at the free spawn point nearest to a clock position.
struct SpawnPin {
    int Clock = 12;
    std::string Type;
    float HpMult = 1.0f;
    float SpeedMult = 1.0f;

    void Members(engine::JsonMembers& json);
};

/// One enemy at each of some spawn points, `Delay` seconds into a fixed wave.
struct FixedSpawnGroup {
    std::string Type;
    std::vector<int> SpawnerPositions;
    float Delay = 0.0f;

    void Members(engine::JsonMembers& json);
};

/// One wave: a boss, a fixed schedule, or a pattern around the ring (see `WaveSpawnSelector`), in that precedence.
struct WaveRecipe {
    /// An id that ends in 9 brings a treasure box.
    int WaveId = 1;
    std::string Label;
    std::string Harmony = "Analogous";
    int Nodes = 3;
    int SpawnersPerNode = 2;
    float Cooldown = 0.0f;
    int BurstCount = 0;
    float SpawnDelay = 0.0f;
    float BurstInterval = 0.0f;
    /// The size of a boss wave's boss.
    float Scale = 1.0f;
    /// The kind of an outsized extra enemy in an ordinary wave.
    std::string Boss;
    int BossSpawnerPosition = -1;
    float SpeedMult = 1.0f;
    std::vector<std::string> BlockTypes;
    /// Clock positions to which the wave keeps.
    std::vector<int> Sides;
    std::string Formation;
    std::vector<SpawnPin> Spawns;
    std::vector<FixedSpawnGroup> FixedSpawner;

    bool IsBoss() const { return Harmony == "BOSS"; }
    bool HasBoss() const { return !Boss.empty(); }
    bool HasFixedSpawner() const { return !FixedSpawner.empty(); }
    void Members(engine::JsonMembers& json);
};

/// The waves of a chapter, in play order.
struct WaveConfig {
    std::vector<WaveRecipe> Waves;

    void Members(engine::JsonMembers& json);
};

} // namespace chapter
