/*
 * Reads the vanishing block's hiding time and the two bounds of its distance share from JSON, none
 * of them with a fallback value.
 */
#include "data/tables/balance/BlockInvisibleConfig.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

BlockInvisibleConfig::BlockInvisibleConfig(const JsonValue& json)
{
    InvisibleInSeconds = parseJsonFloat(json, "invisible_in_seconds");
    MinPercentDistanceInvisible = parseJsonFloat(json, "min_percent_distance_invisible");
    MaxPercentDistanceInvisible = parseJsonFloat(json, "max_percent_distance_invisible");
}

} // namespace data
