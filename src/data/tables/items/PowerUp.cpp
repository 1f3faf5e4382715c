/*
 * Reads a power-up's upgrade path from JSON and refuses one whose lists are too short for its
 * ranks.
 */
#include "data/tables/items/PowerUp.h"

#include "data/json/FormatError.h"
#include "data/json/JsonObjectExtensions.h"

#include <algorithm>
#include <fmt/core.h>

namespace data {

using namespace JsonObjectExtensions;

PowerUp::PowerUp(const JsonValue& json) : DojoItem(json)
{
    Rank = parseJsonInt(json, "rank");
    LevelEachRank = RequiredList<int>(json, "level");
    MultiplierEachRank = RequiredList<float>(json, "multiplier");
    BaseCoindEachRank = RequiredList<int>(json, "basecoin");
    PowerAdditionPerLevel = parseJsonFloat(json, "poweradditionperlevel");
    // The prices and the levels are looked up by rank, and a profile starts at the first.
    const auto ranks = static_cast<std::size_t>(std::max(Rank, 0));
    // With Rank 3, each list needs at least three entries, and longer lists pass. A Rank below 1
    // throws as well; the clamp above only keeps a negative one from turning into a huge unsigned
    // size.
    if (Rank < 1 || LevelEachRank.size() < ranks || MultiplierEachRank.size() < ranks ||
        BaseCoindEachRank.size() < ranks) {
        throw FormatError(fmt::format("the power-up \"{}\" has {} ranks, and \"level\", \"multiplier\" and "
                                      "\"basecoin\" need one entry for each",
                                      Id, Rank));
    }
}

} // namespace data
