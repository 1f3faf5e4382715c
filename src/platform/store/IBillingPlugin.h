#pragma once

#include "engine/core/Event.h"
#include "platform/Replaceable.h"

#include <string>

namespace engine {
class JsonMembers;
}

namespace platform {

struct Purchase {
    std::string Sku;
    /// Names this one purchase.
    std::string Token;

    /// For the log, without the token.
    std::string ToString() const;
    void Members(engine::JsonMembers& json);
};

/// The platform's store. Every call is answered later by an event, and a purchase stays owned until it is consumed.
class IBillingPlugin : public Replaceable<IBillingPlugin> {
public:
    using Text = const std::string&;

    // The codes of a failed purchase.
    static constexpr int Cancelled = 1;
    static constexpr int Unavailable = 4;
    static constexpr int Failed = 6;
    static constexpr int AlreadyOwned = 7;

    static std::unique_ptr<IBillingPlugin> MakeLocal();

    virtual void MapSku(Text sku, Text storeProductId) = 0;
    virtual void Init() = 0;
    virtual void QueryInventory() = 0;
    virtual void PurchaseProduct(Text sku) = 0;
    virtual void ConsumeProduct(const Purchase& purchase) = 0;

    engine::Event<> OnBillingSupported;
    engine::Event<Text> OnBillingNotSupported;
    engine::Event<const std::vector<Purchase>&> OnInventory;
    engine::Event<Text> OnInventoryFailed;
    engine::Event<const Purchase&> OnPurchased;
    engine::Event<int, Text> OnPurchaseFailed;
    engine::Event<const Purchase&> OnConsumed;
    engine::Event<Text> OnConsumeFailed;
    engine::Event<> OnRestored;
    engine::Event<Text> OnRestoreFailed;
    engine::Event<Text> OnTransactionRestored;
};

} // namespace platform
