/*
 * Runs the coin shop: it lists the packs, sends purchases to the store and pays a gift for a
 * watched video. A tap arrives through the cell's `OnBuy` and goes to the store or to the ads
 * service. Their callbacks leave flags behind, which `Update` takes up to start the coin flight or
 * settle the video. A gift's coins enter the profile at once but quietly, and are announced when
 * the gift dialog or the shop closes. `OnHidden` takes back what `OnActive` and `OnShown`
 * subscribed.
 */
#include "hub/legacy/shop/Shop.h"

#include "classic/dialogs/FreeGift.h"
#include "common/AdCoins.h"
#include "common/CoinPanel.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/screens/SceneManager.h"
#include "hub/legacy/Notices.h"
#include "hub/legacy/RewardFlights.h"
#include "hub/legacy/shop/GiftBags.h"
#include "kit/Plate.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/analytics/ICrashReporter.h"
#include "services/ads/IAdsService.h"
#include "services/store/IIAPService.h"
#include "services/tracking/TrackingManager.h"

namespace hub::legacy {

using engine::Log;
using platform::Preferences;
using services::TrackingManager;

namespace {

constexpr float GiftDelaySeconds = 0.5f;

// Reads the balance when called, so a gift has to be added to the profile first to be part of it.
void trackCoins(const char* source, int coins)
{
    TrackingManager::TrackEarnVirtualCurrency(source, "coins", coins, "n/a");
    TrackingManager::TrackBiResourceEvent("source", source, "n/a", "coins", coins, "n/a", G::ProfileService().Coin());
}

} // namespace

void Shop::OnActive(const foundation::DataPtr&)
{
    // Must come before `fillList`, because the free cell reads the allowance while it is being
    // filled.
    if (Preferences::GetInt(C::PlayerPrefKeys::FirstViewShop, 0) == 0) {
        Preferences::SetInt(C::PlayerPrefKeys::FirstViewShop, 1);
        ShopItem::RefillAllowance();
    }
    _layout.coinPanel.Init(true);
    fillList();
    _layout.closeBtn.OnClicked.Subscribe(this, &Shop::OnKeyBack);
    // Offline the shop still opens with its packs; `onShopItemBuy` asks for the connection again
    // at each tap.
    if (platform::Device::IsOnline()) {
        if (!G::IAPService().IsInitialized()) {
            StartTask(G::IAPService().Initialize());
        }
        if (!G::AdsService().IsRewardedAdLoaded()) {
            G::AdsService().LoadRewardedAd();
        }
    }
}

void Shop::OnShown()
{
    G::IAPService().SetPurchaseSuccessCallback(this, &Shop::onPurchaseCoinSuccess);
    G::IAPService().SetPurchaseFailedCallback(this, &Shop::onPurchaseCoinFailed);
}

void Shop::OnHidden()
{
    _layout.coinPanel.OnHidden();
    _layout.closeBtn.RemoveAllListeners();
    _layout.shopItemList.removeAllItems();
    G::IAPService().RemovePurchaseSuccessCallback(this);
    G::IAPService().RemovePurchaseFailedCallback(this);
    // Announces a gift that was paid but not presented yet.
    G::ProfileService().PublishCoinChanged();
}

void Shop::fillList()
{
    const std::vector<data::ShopItem>& packs = G::DataService().ShopItems();
    _layout.shopItemList.removeAllItems();
    for (const data::ShopItem& pack : packs) {
        ShopItem& cell = _layout.shopItemList.addItem();
        // The data goes in first: `IsFree`, and with it the countdown and the ad subscriptions in
        // `Init`, depends on it.
        cell.SetItemData(pack);
        if (cell.IsFree()) {
            cell.StartCountdown();
        }
        cell.Init();
        cell.OnBuy.Subscribe(this, &Shop::onShopItemBuy);
        // Compares addresses, so the last pack is marked even if another has equal data. This
        // needs `packs` to be a reference to the same vector throughout; with an empty one the
        // loop never gets to `back`.
        cell.ShowBestValue(&pack == &packs.back());
    }
}

void Shop::Update()
{
    // Comes before the flags are read, so a success reported during this call is shown in the same
    // frame. `std::exchange` clears a flag as it reads it, so one event is handled once.
    G::IAPService().Update();
    if (std::exchange(_isPurchasedSuccess, false)) {
        showCollectCoinEffect();
    }
    if (std::exchange(_isRewardAdClose, false)) {
        settleAd();
    }
}

void Shop::onShopItemBuy(ShopItem& cell)
{
    if (!RequireConnection()) {
        return;
    }
    platform::ICrashReporter::Instance().Log("Shop onShopItemBuy" + cell.ItemData().Name);
    // Both positions are kept now because the coins fly later, once the store has answered. With a
    // gap of 26, a card whose top is at y 500 gives a path at 513.
    _startPosition = cell.PicturePosition();
    _gapAbove = engine::ui::RectTransform::Of(cell.GetObject()).CanvasRect().max.y + ShopItem::Gap / 2;
    if (cell.IsFree()) {
        watchAd();
    } else {
        TrackingManager::TrackTapButton("btn_buy_iap");
        G::IAPService().BuyProductId(cell.ItemData().SkuId);
    }
}

void Shop::watchAd()
{
    TrackingManager::TrackTapButton("btn_shop_watch_ads");
    services::IAdsService& ads = G::AdsService();
    // With no video ready this tap only starts a load and tells the player; nothing is subscribed
    // and no allowance is spent.
    if (!ads.IsRewardedAdLoaded()) {
        ads.LoadRewardedAd();
        common::AdCoins::ShowNoVideo();
        return;
    }
    // Each video is judged on its own: an earlier one that started must not stop this one from paying.
    _isReceivedReward = false;
    _isVideoStarted = false;
    // Subscribed for this one video, before it is shown, and removed again in `onRewardAdClosed`;
    // otherwise a second video would find the first one's handlers still in place.
    ads.AddRewardedAdReceivedRewardEvent(this, &Shop::onRewardAdReceivedRewards);
    ads.AddRewardedAdClosedEvent(this, &Shop::onRewardAdClosed);
    ads.AddRewardAdStartedEvent(this, &Shop::onRewardAdStarted);
    ads.ShowRewardedAd();
}

void Shop::onRewardAdStarted()
{
    Log::Info("=========== START VIDEO REWAWRED ADS SHOP ===========");
    _isVideoStarted = true;
}

void Shop::onRewardAdReceivedRewards()
{
    _isReceivedReward = true;
}

// Asks for the next video straight away and leaves the payment to `settleAd`, which `Update` calls
// on seeing the flag.
void Shop::onRewardAdClosed()
{
    services::IAdsService& ads = G::AdsService();
    ads.LoadRewardedAd();
    ads.RemoveRewardedAdReceivedRewardEvent(this);
    ads.RemoveRewardedAdClosedEvent(this);
    ads.RemoveRewardAdStartedEvent(this);
    _isRewardAdClose = true;
}

void Shop::settleAd()
{
    data::ProfileService& profile = G::ProfileService();
    // A closed video costs one of the allowance whether it pays or not: 3 becomes 2, and 0 stays
    // 0. A video that started but was left without a reward therefore costs one and brings
    // nothing.
    profile.SetRewardAdsAmount(std::max(profile.CurrentRewardAdsAmount() - 1, 0));
    // A video that never started is not the player's fault, so it pays too.
    if (_isReceivedReward || !_isVideoStarted) {
        _isReceivedReward = false;
        _isVideoStarted = false;
        // Paid together with what it costs, so that quitting cannot lose it. The counters hear of it later.
        const int coins = ChooseCoinReward();
        profile.AddCoin(coins, false);
        trackCoins("watch_ads", coins);
        StartRoutine(presentGift(coins));
    }
    // Runs after the allowance was lowered, since `ResetCountdown` reads the new amount to decide
    // whether the wait begins.
    for (int i = 0; i < _layout.shopItemList.Count(); ++i) {
        if (ShopItem& cell = _layout.shopItemList.getItem(i); cell.IsFree()) {
            cell.ResetCountdown();
        }
    }
}

// Presentation only, as the coins are already in the profile. Closing the dialog publishes the new
// balance to the counters.
engine::Task<> Shop::presentGift(int coins)
{
    co_await engine::Seconds(GiftDelaySeconds);
    const auto gift = std::make_shared<classic::FreeGift::Data>();
    gift->Coin = coins;
    gift->OnHidden = [](foundation::Controller&) { G::ProfileService().PublishCoinChanged(); };
    foundation::SceneManager::View(C::Scenes::FreeGift, false, false, gift);
}

// Adds no coins itself: it plays the sound and reports the purchase at once, and leaves the flight
// to `Update`.
void Shop::onPurchaseCoinSuccess(const data::ShopItem& pack)
{
    Log::Info("purchase coin success callback");
    _isPurchasedSuccess = true;
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::CoinDrop1);
    trackCoins("iap", pack.Coin);
}

void Shop::onPurchaseCoinFailed()
{
    Log::Info("purchase coin failed callback");
}

void Shop::showCollectCoinEffect()
{
    // From the pack's picture up into the gap above its row, along it to the side of the screen and up there, clear
    // of the packs' words and prices.
    std::vector<engine::Vec2> via = RewardFlights::UpTheSide(_startPosition, _layout.coinPill, true);
    // The path's first point is lowered or raised to the gap, and a point straight above or below
    // the picture goes in front of it. From (200, 400) with the gap at 513 and the side at x 900,
    // the coins pass (200, 513), then (900, 513). `front` needs `UpTheSide` to return at least one
    // point.
    via.front().y = _gapAbove;
    via.insert(via.begin(), {_startPosition.x, _gapAbove});
    _layout.flights.Coins(_startPosition, _layout.coinPanel.GetObject().Position(), std::move(via));
}

} // namespace hub::legacy
