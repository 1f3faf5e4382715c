/*
 * Reads one score range of the classic mode from JSON, including a nested table of weights whose
 * rows are checked one by one.
 */
#include "data/tables/balance/LevelRange.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

namespace {

std::vector<float> readWeights(const JsonValue& row)
{
    // Each element must itself be an array. A flat list such as [1, 2] throws at its first
    // element.
    if (!row.AsList()) {
        throw FormatError("a row of \"block_weights\" is not an array");
    }
    return convertJsonObjList<float>(*row.AsList());
}

} // namespace

LevelRange::LevelRange(const JsonValue& json)
{
    StartAt = parseJsonInt(json, "start_at");
    EndAt = parseJsonInt(json, "end_at");
    TimeToNextWave = parseJsonFloat(json, "time_to_next_wave");
    SpawnRatio = parseJsonFloat(json, "spawn_ratio");
    MinSpawnRatio = parseJsonFloat(json, "min_spawn_ratio");
    MaxSpawnRatio = parseJsonFloat(json, "max_spawn_ratio");
    ScoreToIncSpawnRatio = parseJsonInt(json, "score_to_increase_spawn_ratio");
    IncSpawnPercent = parseJsonFloat(json, "increase_spawn_percent");
    // The table stores this flag as a number, and only 1 turns it on; 0, 2 or -1 leave it off.
    IsSpawnInOrder = parseJsonInt(json, "is_spawn_in_order") == 1;
    BlockWeights = RequiredList(json, "block_weights", readWeights);
}

} // namespace data
