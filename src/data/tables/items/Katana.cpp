/*
 * Reads a katana from JSON: the base takes the shared fields first, then damage, growth, skin and
 * rank follow here.
 */
#include "data/tables/items/Katana.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

Katana::Katana(const JsonValue& json) : DojoItem(json)
{
    Damage = parseJsonFloat(json, "damage");
    DamageIncreasePerLevel = parseJsonFloat(json, "damage_increase_per_level");
    SkinName = parseJsonString(json, "skin_name");
    Rank = parseJsonInt(json, "rank");
}

} // namespace data
