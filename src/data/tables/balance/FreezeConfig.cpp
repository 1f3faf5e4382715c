/*
 * Reads the freezing wind's identifier, first-level duration, health and conversion addition from
 * JSON, none of them with a fallback.
 */
#include "data/tables/balance/FreezeConfig.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

FreezeConfig::FreezeConfig(const JsonValue& json)
{
    ID = parseJsonString(json, "id");
    Duration = parseJsonFloat(json, "duration");
    Health = parseJsonFloat(json, "health");
    OldDurationAdditionPerLevel = parseJsonFloat(json, "old_duration_addition_per_level");
}

} // namespace data
