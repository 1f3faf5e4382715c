#pragma once

#include <string>

namespace services::sdk {

/// What the store tells about a product that has been bought.
struct PurchasedProduct {
    std::string Id;
    float LocalizedPrice = 0.0f;
    std::string IsoCurrencyCode;
    std::string TransactionId;
    std::string Receipt;
};

} // namespace services::sdk
