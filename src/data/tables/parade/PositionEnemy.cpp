/*
 * Reads a block's offset from the numbers x, y and z of one JSON object.
 */
#include "data/tables/parade/PositionEnemy.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

PositionEnemy::PositionEnemy(const JsonValue& json)
{
    PosX = parseJsonFloat(json, "x");
    PosY = parseJsonFloat(json, "y");
    PosZ = parseJsonFloat(json, "z");
}

} // namespace data
