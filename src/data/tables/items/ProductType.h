#pragma once

namespace data {

/// How the store sells a coin pack.
enum class ProductType {
    Free = 0,
    Consumable = 1,
    NonConsumable = 2,
    Subscription = 3,
};

} // namespace data
