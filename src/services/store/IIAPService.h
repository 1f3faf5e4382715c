#pragma once

#include "engine/core/Event.h"
#include "services/IService.h"

#include <string>

namespace data {
struct ShopItem;
}

namespace services {

/// Sells the coin packs of the shop table.
class IIAPService : public virtual IService {
public:
    /// The buying screen calls this every frame: it takes the loading overlay down when the store is slow.
    virtual void Update() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void BuyProductId(const std::string& skuId) = 0;

    // A handler is given as to any event.
    void SetPurchaseSuccessCallback(auto... handler) { OnPurchaseCoinSuccess.Subscribe(handler...); }
    void SetPurchaseFailedCallback(auto... handler) { OnPurchaseCoinFailed.Subscribe(handler...); }
    void RemovePurchaseSuccessCallback(auto... handler) { OnPurchaseCoinSuccess.Unsubscribe(handler...); }
    void RemovePurchaseFailedCallback(auto... handler) { OnPurchaseCoinFailed.Unsubscribe(handler...); }

protected:
    engine::Event<const data::ShopItem&> OnPurchaseCoinSuccess;
    /// With the product's id.
    engine::Event<const std::string&> OnPurchaseCoinFailed;
};

} // namespace services
