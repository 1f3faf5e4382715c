/*
 * Presents a won chapter, pays twice the reward again for a watched video, and leads on. OnActive
 * prepares the controls and requests the ads that the buttons may need; x3Clicked starts the
 * video, and grantX3 pays from its result. Next goes through an interstitial, while the Back key
 * goes home at once. Hiding clears the record's callbacks.
 */
#include "chapter/screens/TarnelChapterComplete.h"

#include "chapter/screens/RunExit.h"
#include "common/AdCoins.h"
#include "common/WornCharacter.h"
#include "data/profile/ProfileService.h"
#include "engine/ui/Text.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/screens/ArgumentOf.h"
#include "foundation/widgets/Widgets.h"
#include "foundation/widgets/XButton.h"
#include "services/ads/IAdsService.h"
#include "services/ads/RewardedVideo.h"
#include "services/tracking/TrackingManager.h"

namespace chapter {

using services::TrackingManager;

TarnelChapterComplete::TarnelChapterComplete(const Layout& layout) : _layout(layout)
{
    layout.x3.OnClicked.Subscribe(this, &TarnelChapterComplete::x3Clicked);
    layout.next.OnClicked.Subscribe(this, [this] { RunExit::AfterAd(_data, &LevelComplete::Data::OnNext); });
}

void TarnelChapterComplete::OnActive(const foundation::DataPtr&)
{
    _data = foundation::ArgumentOf<LevelComplete::Data>(*this);
    _x3Claimed = false;
    const bool rewarded = _data->CoinReward > 0;
    _layout.title.SetText(fmt::format("CHAPTER {}", _data->ChapterId + 1));
    _layout.coins.SetText(fmt::format("+{}", _data->CoinReward));
    _layout.x3.GetObject().SetActive(rewarded);
    // Undoes the disabling by grantX3 in an earlier showing.
    _layout.x3.SetEnable(true);
    common::DressAsWornCharacter(_layout.ninja);

    services::IAdsService& ads = G::AdsService();
    if (rewarded && !ads.IsRewardedAdLoaded()) {
        ads.LoadRewardedAd();
    }
    // Requested whether or not there is a reward, because Next asks for an interstitial in either
    // case.
    if (!ads.IsInterstitialLoaded()) {
        ads.LoadInterstitial();
    }
}

void TarnelChapterComplete::OnHidden()
{
    _data->OnNext = nullptr;
    _data->OnHome = nullptr;
}

void TarnelChapterComplete::OnKeyBack()
{
    RunExit::Now(_data, &LevelComplete::Data::OnHome);
}

void TarnelChapterComplete::x3Clicked()
{
    // A false return means that no video was started, so the player is told; a video that starts
    // but is not earned is handled in grantX3.
    if (!services::RewardedVideo::TryShow(this, "reward_coingameover", [this](bool earned) { grantX3(earned); })) {
        common::AdCoins::ShowNoVideo();
    }
}

void TarnelChapterComplete::grantX3(bool earned)
{
    // The flag is set only for an earned video, so an abandoned one can be tried again, and a
    // repeated result is not paid twice.
    if (!earned || std::exchange(_x3Claimed, true)) {
        return;
    }
    // The run has paid the first third.
    const int extra = 2 * _data->CoinReward;
    G::ProfileService().AddCoin(extra);
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::CoinDrop1);
    // With a reward of 50, extra is 100 and the label shows +150.
    _layout.coins.SetText(fmt::format("+{}", _data->CoinReward + extra));
    _layout.x3.SetEnable(false);

    // Four digits counted from one: ChapterId 0 is tracked as 0001.
    const std::string levelId = fmt::format("{:04}", _data->ChapterId + 1);
    TrackingManager::TrackEarnVirtualCurrency("rv_watch", "coins", extra, levelId);
    // The balance is read after AddCoin, so it includes the extra coins.
    TrackingManager::TrackBiResourceEvent("source", "rv_watch", "n/a", "coins", extra, levelId,
                                          G::ProfileService().Coin());
}

} // namespace chapter
