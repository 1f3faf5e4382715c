/*
 * Sells shop items through the billing plugin and turns its events into coins and shop events.
 * `initIAP` subscribes, maps the products and starts the plugin; once billing is supported the
 * inventory is queried, so purchases left open earlier take the same path as new ones. A
 * consumable is first granted in the profile, then consumed, and announced when the store confirms
 * that; a non-consumable is announced at once. A loading screen with a time limit covers the wait.
 */
#include "services/store/IAPService.h"

#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/core/Log.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/SceneManager.h"
#include "platform/Device.h"
#include "platform/store/IBillingPlugin.h"

namespace services {

using data::ProductType;
using engine::Log;
using platform::IBillingPlugin;
using platform::Purchase;

namespace {

/// The last row with that id, or null.
const data::ShopItem* findItem(const std::string& skuId)
{
    const auto& items = G::DataService().ShopItems();
    const auto found = std::ranges::find(items.rbegin(), items.rend(), skuId, &data::ShopItem::SkuId);
    return found == items.rend() ? nullptr : &*found;
}

int coinsOf(const data::ShopItem& item)
{
    // `returnPurchases` grants every row that is not `NonConsumable`, so a type other than
    // `Consumable` must count as 0 here, whatever its `Coin` says.
    return item.Type == ProductType::Consumable ? item.Coin : 0;
}

auto logAs(const char* event)
{
    // Only the pointer is captured, so `event` must outlive the subscription, as a literal does.
    return [event](const std::string& text) { Log::Info("{}: {}", event, text); };
}

} // namespace

engine::Task<> IAPService::Initialize()
{
    initIAP();
    // Waits for the end of the frame, not for the store: `_isInitialized` turns true later, in the
    // billing event.
    co_await engine::EndOfFrame();
}

void IAPService::Update()
{
    // Running out of time only removes the loading screen. The purchase is not cancelled, and a
    // late result is still handled by the listeners.
    if (_needHideLoadingWhenTimeOut) {
        _timeOut -= engine::Time::Delta();
        if (_timeOut <= 0.0f) {
            hideLoading();
        }
    }
}

void IAPService::BuyProductId(const std::string& skuId)
{
    if (!_isInitialized) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        // This call buys nothing even if it restarts the set-up; the purchase has to be requested
        // again once billing is supported.
        if (platform::Device::IsOnline()) {
            initIAP();
        }
        return;
    }
    foundation::SceneManager::Loading(true);
    // Kept because the failure event brings only a code and a message, not the product.
    _currentSkuId = skuId;
    _needHideLoadingWhenTimeOut = true;
    _timeOut = C::GameConfig::Shop::PurchaseCoinTimeOut;
    IBillingPlugin::Instance().PurchaseProduct(skuId);
}

void IAPService::initIAP()
{
    // `BuyProductId` can lead here repeatedly, and a second set of listeners could handle a
    // purchase twice. They are added before `Init`, so that its events find them.
    if (!std::exchange(_isAddListeners, true)) {
        addEventListeners();
    }
    if (_isInitialized) {
        return;
    }
    for (const data::ShopItem& item : G::DataService().ShopItems()) {
        if (item.Type != ProductType::Free) {
            IBillingPlugin::Instance().MapSku(item.SkuId, item.BundleId);
        }
    }
    IBillingPlugin::Instance().Init();
}

void IAPService::addEventListeners()
{
    IBillingPlugin& store = IBillingPlugin::Instance();
    store.OnBillingSupported.Subscribe(this, [this, &store] {
        _isInitialized = true;
        store.QueryInventory();
        Log::Info("billingSupportedEvent");
    });
    store.OnInventory.Subscribe(this, [this](const std::vector<Purchase>& owned) {
        Log::Info("queryInventorySucceededEvent: {} purchases", owned.size());
        returnPurchases(owned);
    });
    store.OnPurchased.Subscribe(this, [this](const Purchase& purchase) {
        Log::Info("purchaseSucceededEvent: {}", purchase.ToString());
        returnPurchase(purchase);
    });
    store.OnConsumed.Subscribe(this, [this](const Purchase& purchase) {
        Log::Info("consumePurchaseSucceededEvent: {}", purchase.ToString());
        // The token is dropped only after the store has confirmed the consumption; until then an
        // inventory may still list the purchase.
        G::ProfileService().ForgetPurchase(purchase.Token);
        purchasedItem(purchase);
    });
    store.OnRestored.Subscribe(this, [&store] {
        Log::Info("restoreSuccessEvent");
        store.QueryInventory();
    });
    store.OnPurchaseFailed.Subscribe(this, &IAPService::onPurchaseFailed);
    store.OnBillingNotSupported.Subscribe(this, logAs("billingNotSupportedEvent"));
    store.OnInventoryFailed.Subscribe(this, logAs("queryInventoryFailedEvent"));
    store.OnConsumeFailed.Subscribe(this, logAs("consumePurchaseFailedEvent"));
    store.OnRestoreFailed.Subscribe(this, logAs("restoreFailedEvent"));
    store.OnTransactionRestored.Subscribe(this, logAs("transactionRestoredEvent"));
}

void IAPService::onPurchaseFailed(int code, const std::string& message)
{
    Log::Info("purchaseFailedEvent: {}", message);
    // An owned item points to an earlier purchase that was not finished. The inventory brings it
    // back to `returnPurchases`, so no failure is raised, and the loading screen stays until that
    // ends or the time runs out.
    if (code == IBillingPlugin::AlreadyOwned) {
        IBillingPlugin::Instance().QueryInventory();
        return;
    }
    OnPurchaseCoinFailed.Raise(_currentSkuId);
    hideLoading();
}

void IAPService::returnPurchase(const Purchase& purchase)
{
    returnPurchases({purchase});
}

void IAPService::returnPurchases(const std::vector<Purchase>& purchases)
{
    // The coins of all are granted and written at once, before any is consumed.
    std::vector<Purchase> consumable;
    std::vector<data::ProfileService::Grant> grants;
    for (const Purchase& purchase : purchases) {
        const data::ShopItem* item = findItem(purchase.Sku);
        // A product without a row in the shop table is neither granted nor consumed.
        if (!item) {
            continue;
        }
        // Never consumed, so it is announced anew whenever an inventory lists it.
        if (item->Type == ProductType::NonConsumable) {
            purchasedItem(purchase);
        } else {
            consumable.push_back(purchase);
            grants.push_back({.Token = purchase.Token, .Coins = coinsOf(*item)});
        }
    }
    // Consuming comes strictly after a successful grant. In the other order, a failure in between
    // would use up the purchase without giving the coins.
    if (grants.empty() || !G::ProfileService().GrantPurchases(grants)) {
        return;
    }
    for (const Purchase& purchase : consumable) {
        IBillingPlugin::Instance().ConsumeProduct(purchase);
    }
}

void IAPService::purchasedItem(const Purchase& purchase)
{
    hideLoading();
    const data::ShopItem* item = findItem(purchase.Sku);
    // For a consumable the profile already holds the coins by now; a handler that added them again
    // would count them twice.
    if (item && OnPurchaseCoinSuccess.HasHandlers()) {
        Log::Info("Purchase success! Add {}", coinsOf(*item));
        OnPurchaseCoinSuccess.Raise(*item);
    }
}

void IAPService::hideLoading()
{
    // Stops the countdown as well, or `Update` would later hide a loading screen that something
    // else has put up.
    _needHideLoadingWhenTimeOut = false;
    foundation::SceneManager::Loading(false);
}

} // namespace services
