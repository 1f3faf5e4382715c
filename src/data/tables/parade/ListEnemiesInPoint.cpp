/*
 * Reads one spawn point of a parade from JSON: its number and the list of its blocks.
 */
#include "data/tables/parade/ListEnemiesInPoint.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

ListEnemiesInPoint::ListEnemiesInPoint(const JsonValue& json)
{
    IdPoint = parseJsonInt(json, "IdPointSpawn");
    ListEnemiesInfo = ListOrEmpty<EnemyInfo>(json, "Blocks");
}

} // namespace data
