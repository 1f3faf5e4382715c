/*
 * Fills a coin bag from one JSON object; its id is a number, unlike DojoItem's string.
 */
#include "data/tables/items/CoinBag.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

CoinBag::CoinBag(const JsonValue& json)
{
    Id = parseJsonInt(json, "id");
    Name = parseJsonString(json, "name");
    CoinRewards = ListOrEmpty<int>(json, "coin_rewards");
}

} // namespace data
