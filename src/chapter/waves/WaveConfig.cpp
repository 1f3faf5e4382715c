/*
 * Ties the fields of the wave structures to their JSON keys. A configuration passes through its
 * recipes, and each recipe through its pins and fixed groups.
 */
#include "chapter/waves/WaveConfig.h"

#include "chapter/ConfigFile.h"
#include "engine/core/JsonRecord.h"

namespace chapter {

namespace {
// Far beyond any wave; a larger count in a file is a mistake that would take the memory with it.
constexpr int MostNodes = 1000;
} // namespace

void SpawnPin::Members(engine::JsonMembers& json)
{
    json("clock", Clock);
    json("type", Type);
    json("hp_mult", HpMult);
    json("speed_mult", SpeedMult);
}

void FixedSpawnGroup::Members(engine::JsonMembers& json)
{
    json("type", Type);
    json("spawner_position", SpawnerPositions);
    json("delay", Delay);
}

void WaveRecipe::Members(engine::JsonMembers& json)
{
    json("wave_id", WaveId);
    json("label", Label);
    json("harmony", Harmony);
    json("nodes", Nodes);
    json("spawners_per_node", SpawnersPerNode);
    json("cooldown", Cooldown);
    json("burst_count", BurstCount);
    json("spawn_delay", SpawnDelay);
    json("burst_interval", BurstInterval);
    json("scale", Scale);
    json("boss", Boss);
    json("boss_spawner_position", BossSpawnerPosition);
    json("speed_mult", SpeedMult);
    json("block_types", BlockTypes);
    json("sides", Sides);
    json("formation", Formation);
    ListWithGaps(json, "spawns", Spawns);
    ListWithGaps(json, "fixed_spawner", FixedSpawner);
    // The smaller and the larger of the two counts stand for both: 3 and 2000 give a `most` of
    // 2000, which fails. Anything from -1000 to 1000 passes, so code that uses the counts must
    // still cope with zero and negative ones.
    const auto [least, most] = std::minmax(Nodes, SpawnersPerNode);
    // Without a source there is nothing to report a failure to, and the range goes unchecked.
    if (json.Source() && (least < -MostNodes || most > MostNodes)) {
        json.Source()->Fail("nodes or spawners_per_node is out of range");
    }
}

void WaveConfig::Members(engine::JsonMembers& json)
{
    json("waves", Waves);
}

} // namespace chapter
