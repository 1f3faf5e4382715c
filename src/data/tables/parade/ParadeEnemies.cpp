/*
 * Reads a parade level from JSON, with its spawn points as a nested list.
 */
#include "data/tables/parade/ParadeEnemies.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

// FileNameLevel is not read from the JSON and is still empty afterwards.
ParadeEnemies::ParadeEnemies(const JsonValue& json)
{
    ListEnemiesInPoint = ListOrEmpty<data::ListEnemiesInPoint>(json, "ListObjectParade");
    IsClearAllEnemies = parseJsonBool(json, "IsClearAllEnemies");
    TimeWaitNextWave = parseJsonFloat(json, "TimeWaitNextWave");
}

} // namespace data
