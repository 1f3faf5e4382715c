/*
 * Reads the fields that the derived items share, before the bodies of their own constructors run.
 */
#include "data/tables/items/DojoItem.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

DojoItem::DojoItem(const JsonValue& json)
{
    Id = parseJsonString(json, "id");
    Name = parseJsonString(json, "name");
    ImagePath = parseJsonString(json, "image_path");
    Description = parseJsonString(json, "description");
    // Each of the three numbers passes its own -1 from the header as the fallback.
    Price = tryParseJsonInt(json, "price", Price);
    PricePerLevel = tryParseJsonInt(json, "price_per_level", PricePerLevel);
    Level = tryParseJsonInt(json, "level", Level);
}

} // namespace data
