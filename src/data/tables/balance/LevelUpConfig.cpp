/*
 * Reads the gun upgrade's identifier, first-level fire rate, health and conversion addition from
 * JSON, none with a fallback.
 */
#include "data/tables/balance/LevelUpConfig.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

LevelUpConfig::LevelUpConfig(const JsonValue& json)
{
    ID = parseJsonString(json, "id");
    Firerate = parseJsonFloat(json, "fire_rate");
    Health = parseJsonFloat(json, "health");
    OldFirerateAdditionPerLevel = parseJsonFloat(json, "old_fire_rate_addition_per_level");
}

} // namespace data
