/*
 * Reads an outfit from JSON, adding a skin name to the fields that DojoItem reads.
 */
#include "data/tables/items/Character.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

Character::Character(const JsonValue& json) : DojoItem(json)
{
    SkinName = parseJsonString(json, "skin_name");
}

} // namespace data
