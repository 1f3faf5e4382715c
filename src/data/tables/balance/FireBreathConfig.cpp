/*
 * Reads the fire breath's first-level values from JSON, none with a fallback.
 */
#include "data/tables/balance/FireBreathConfig.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

FireBreathConfig::FireBreathConfig(const JsonValue& json)
{
    ID = parseJsonString(json, "id");
    Duration = parseJsonFloat(json, "duration");
    Health = parseJsonFloat(json, "health");
    Damage = parseJsonFloat(json, "damage");
    TimeFrequency = parseJsonFloat(json, "time_frequency");
    // The key is spelled "dame", as is the one below, and must match the tables. This damage is a
    // whole number, unlike Damage.
    DamagePerTimeFrequence = parseJsonInt(json, "dame_per_time_frequence");
    OldDamageAdditionPerLevel = parseJsonFloat(json, "old_dame_addition_per_level");
}

} // namespace data
