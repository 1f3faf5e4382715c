/*
 * Runs the shop page's free coins offer: fetches a rewarded ad when the page is enabled, plays it
 * on a tap and grants coins if the callback reports a reward.
 */
#include "hub/TarnelShopPage.h"

#include "common/AdCoins.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"
#include "platform/Device.h"
#include "services/ads/IAdsService.h"
#include "services/ads/RewardedVideo.h"

namespace hub {

TarnelShopPage::TarnelShopPage(const Layout& layout) : _layout(layout)
{
    _layout.watchAd.OnClicked.Subscribe(this, &TarnelShopPage::onWatchAd);
    for (std::size_t pack = 0; pack < _layout.packs.size(); ++pack) {
        _layout.packs[pack]->OnClicked.Subscribe(
            this, [pack] { engine::Log::Info("[TarnelShopPage] BUY pack {} (stub — needs IAP product/SKU)", pack); });
    }
}

void TarnelShopPage::OnEnable()
{
    // Runs on each visit, so the checks skip a request when offline or when an ad is already
    // waiting.
    if (platform::Device::IsOnline() && !G::AdsService().IsRewardedAdLoaded()) {
        G::AdsService().LoadRewardedAd();
    }
}

void TarnelShopPage::onWatchAd()
{
    const auto onClosed = [this](bool rewarded) {
        if (rewarded) {
            _layout.coins.Grant(_layout.startPanel.Position());
        }
    };
    // A false result means no video came up, and the player is told so.
    if (!services::RewardedVideo::TryShow(this, "reward_rv4c", onClosed)) {
        common::AdCoins::ShowNoVideo();
    }
}

} // namespace hub
