/*
 * Reads one parade block from JSON: the number of its kind and its nested offset.
 */
#include "data/tables/parade/EnemyInfo.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

EnemyInfo::EnemyInfo(const JsonValue& json)
{
    Id = parseJsonInt(json, "BlockType");
    // The member hides the type of the same name here, hence `data::`.
    PositionEnemy = parseJsonObj<data::PositionEnemy>(json, "Position");
}

} // namespace data
