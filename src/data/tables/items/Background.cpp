/*
 * Reads a background from JSON: the shared item fields through the base, then its image path.
 */
#include "data/tables/items/Background.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

Background::Background(const JsonValue& json) : DojoItem(json)
{
    BackgroundImagePath = parseJsonString(json, "background_image_path");
}

} // namespace data
