/*
 * Reads the loop bounds and the score ranges from JSON, building each LevelRange in the order of
 * "levels".
 */
#include "data/tables/balance/Timeline.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

Timeline::Timeline(const JsonValue& json)
{
    StartLoopAt = parseJsonInt(json, "start_loop_at");
    EndLoopAt = parseJsonInt(json, "end_loop_at");
    LevelRanges = RequiredList<LevelRange>(json, "levels");
}

} // namespace data
