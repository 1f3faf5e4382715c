#pragma once

#include "data/tables/items/ProductType.h"

#include <string>

namespace data {

class JsonValue;

/// A coin pack of the shop.
struct ShopItem {
    ShopItem() = default;
    explicit ShopItem(const JsonValue& json);

    std::string BundleId;
    /// The store's id of the product.
    std::string SkuId;
    std::string Name;
    float Price = 0.0f;
    int Coin = 0;
    ProductType Type = ProductType::Free;
    std::string ImagePath;
};

} // namespace data
