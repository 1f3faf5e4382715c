/*
 * Reads a coin pack from JSON; it stands apart from DojoItem and has its own float price.
 */
#include "data/tables/items/ShopItem.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

ShopItem::ShopItem(const JsonValue& json)
{
    BundleId = parseJsonString(json, "id");
    SkuId = parseJsonString(json, "sku_id");
    Name = parseJsonString(json, "name");
    Price = tryParseJsonFloat(json, "price", Price);
    Coin = parseJsonInt(json, "coin");
    // The number is cast as it stands, so the JSON has to keep to ProductType's values, 0 to 3.
    Type = static_cast<ProductType>(parseJsonInt(json, "type"));
    ImagePath = parseJsonString(json, "image_path");
}

} // namespace data
