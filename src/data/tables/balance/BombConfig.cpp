/*
 * Reads the bomb's first-level values from JSON, each without a fallback, so the zeros in the
 * header serve only a default-constructed config.
 */
#include "data/tables/balance/BombConfig.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

BombConfig::BombConfig(const JsonValue& json)
{
    ID = parseJsonString(json, "id");
    Size = parseJsonFloat(json, "size");
    RendererSizeRatio = parseJsonFloat(json, "renderer_size_ratio");
    Damage = parseJsonFloat(json, "damage");
    Health = parseJsonFloat(json, "health");
    OldRadiusAdditionPerLevel = parseJsonFloat(json, "old_radius_addition_per_level");
}

} // namespace data
