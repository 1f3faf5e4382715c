/*
 * Builds the loading tips and their wait time from JSON; ListOrEmpty makes the list of tips
 * optional.
 */
#include "data/tables/LoadingContent.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

LoadingContent::LoadingContent(const JsonValue& json)
{
    TimeWaitLoading = parseJsonFloat(json, "time_wait");
    ContentData = ListOrEmpty<data::ContentData>(json, "list");
}

} // namespace data
