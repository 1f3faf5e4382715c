/*
 * Reads an enemy's three texts from JSON; the key for EnumName is the shorter "enum".
 */
#include "data/tables/balance/Enemy.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

Enemy::Enemy(const JsonValue& json)
{
    Id = parseJsonString(json, "id");
    EnumName = parseJsonString(json, "enum");
    Name = parseJsonString(json, "name");
}

} // namespace data
