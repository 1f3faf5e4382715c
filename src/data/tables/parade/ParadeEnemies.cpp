#include "data/tables/parade/ParadeEnemies.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

ParadeEnemies::ParadeEnemies(const JsonValue& json)
{
    TimeWaitNextWave = parseJsonFloat(json, "TimeWaitNextWave");
    IsClearAllEnemies = parseJsonBool(json, "IsClearAllEnemies");
    ListEnemiesInPoint = ListOrEmpty<data::ListEnemiesInPoint>(json, "ListObjectParade");
}

} // namespace data
