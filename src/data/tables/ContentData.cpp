/*
 * Fills one tip from the `content_type`, `content` and `name` members of a JSON object.
 */
#include "data/tables/ContentData.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

ContentData::ContentData(const JsonValue& json)
{
    ContentType = parseJsonInt(json, "content_type");
    Content = parseJsonString(json, "content");
    Name = parseJsonString(json, "name");
}

} // namespace data
