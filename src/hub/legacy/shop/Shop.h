#pragma once

#include "foundation/screens/Controller.h"
#include "foundation/widgets/XList.h"
#include "hub/legacy/shop/ShopItem.h"

namespace common {
class CoinPanel;
}

namespace kit {
class Plate;
}

namespace hub::legacy {

class RewardFlights;

/// The coin shop: packs from the store, and a free gift for a watched video.
class Shop final : public foundation::Controller {
public:
    struct Layout {
        foundation::XList<ShopItem>& shopItemList;
        foundation::XButton& closeBtn;
        common::CoinPanel& coinPanel;
        /// The coin counter's pill, to whose icon the coins fly.
        kit::Plate& coinPill;
        RewardFlights& flights;
    };

    explicit Shop(const Layout& layout) : _layout(layout) {}

    void OnActive(const foundation::DataPtr& data) override;
    void OnShown() override;
    void OnHidden() override;

private:
    void Update() override;

    void fillList();
    void onShopItemBuy(ShopItem& cell);
    void watchAd();
    void onRewardAdStarted();
    void onRewardAdReceivedRewards();
    void onRewardAdClosed();
    void settleAd();
    engine::Task<> presentGift(int coins);
    void onPurchaseCoinSuccess(const data::ShopItem& pack);
    void onPurchaseCoinFailed();
    void showCollectCoinEffect();

    Layout _layout;
    engine::Vec2 _startPosition{};
    /// The middle of the gap above the last tapped pack, along which its coins leave for the side of the screen.
    float _gapAbove = 0.0f;
    bool _isPurchasedSuccess = false;
    bool _isRewardAdClose = false;
    bool _isReceivedReward = false;
    bool _isVideoStarted = false;
};

void BuildShop(engine::Object& root);

} // namespace hub::legacy
