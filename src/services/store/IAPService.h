#pragma once

#include "services/store/IIAPService.h"

namespace platform {
struct Purchase;
}

namespace services {

/// Buys, grants and consumes coin packs, also those that an earlier run left unfinished. A purchase's coins are saved
/// together with its token before it is consumed, so it is granted exactly once, whenever the game is killed.
class IAPService final : public IIAPService, public engine::Owner {
public:
    engine::Task<> Initialize() override;
    void Update() override;
    bool IsInitialized() const override { return _isInitialized; }
    void BuyProductId(const std::string& skuId) override;

private:
    void initIAP();
    void addEventListeners();
    void onPurchaseFailed(int code, const std::string& message);
    void returnPurchase(const platform::Purchase& purchase);
    void returnPurchases(const std::vector<platform::Purchase>& purchases);
    void purchasedItem(const platform::Purchase& purchase);
    void hideLoading();

    bool _isInitialized = false;
    bool _isAddListeners = false;
    bool _needHideLoadingWhenTimeOut = false;
    float _timeOut = 0.0f;
    std::string _currentSkuId;
};

} // namespace services
