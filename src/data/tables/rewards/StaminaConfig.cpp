/*
 * Reads the stamina rules from JSON: the price of a game, the capacity and the pace of recovery.
 */
#include "data/tables/rewards/StaminaConfig.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

StaminaConfig::StaminaConfig(const JsonValue& json)
{
    Id = parseJsonString(json, "id");
    Description = parseJsonString(json, "description");
    ImgPath = parseJsonString(json, "image_path");
    CostPerGame = parseJsonInt(json, "cost_per_game");
    MaxCapacity = parseJsonInt(json, "max_capacity");
    // A duration, not a rate: a larger number makes stamina come back more slowly.
    TimeGenerate = parseJsonInt(json, "time_generate_in_second");
}

} // namespace data
