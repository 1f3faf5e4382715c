#include "data/tables/items/PowerUp.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

PowerUp::PowerUp(const JsonValue& json) : DojoItem(json)
{
    Rank = parseJsonInt(json, "rank");
    LevelEachRank = RequiredList<int>(json, "level");
    MultiplierEachRank = RequiredList<float>(json, "multiplier");
    BaseCoindEachRank = RequiredList<int>(json, "basecoin");
    PowerAdditionPerLevel = parseJsonFloat(json, "poweradditionperlevel");
}

} // namespace data
