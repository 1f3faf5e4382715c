/*
 * Offers to continue a lost run for coins or for a rewarded video, and shows the skills that would
 * be lost. OnActive works out the price and fills the grid. Payment and video both end in retry,
 * while Home and the Back key leave by way of an interstitial.
 */
#include "chapter/screens/TarnelLevelFail.h"

#include "chapter/screens/RunExit.h"
#include "chapter/screens/SkillGrid.h"
#include "common/AdCoins.h"
#include "common/WornCharacter.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/ArgumentOf.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/widgets/Widgets.h"
#include "services/ads/RewardedVideo.h"
#include "services/tracking/TrackingManager.h"

namespace chapter {

using foundation::SceneManager;
using services::TrackingManager;

TarnelLevelFail::TarnelLevelFail(const Layout& layout) : _layout(layout)
{
    layout.adContinue.OnClicked.Subscribe(this, &TarnelLevelFail::onWatchAd);
    layout.coinContinue.OnClicked.Subscribe(this, &TarnelLevelFail::onPay);
    layout.home.OnClicked.Subscribe(this, &TarnelLevelFail::OnKeyBack);
}

void TarnelLevelFail::OnActive(const foundation::DataPtr&)
{
    _data = foundation::ArgumentOf<LevelFailed::Data>(*this);
    const data::BlockConfig& config = G::DataService().BlockConfig();
    // With a base of 100 and an increment of 50, the third revive (ReviveTimes 2) costs 200. The
    // same field feeds the label and the charge, so the two agree.
    _cost = config.ReviveCost + config.ReviveIncrement * _data->ReviveTimes;
    widgets::PartsOf(_layout.coinContinue).price->SetText(std::to_string(_cost));
    _layout.skills.Populate(_data->Entries);
    common::DressAsWornCharacter(_layout.ninja);
}

void TarnelLevelFail::OnHidden()
{
    _data->OnRetry = nullptr;
    _data->OnHome = nullptr;
}

void TarnelLevelFail::OnKeyBack()
{
    RunExit::AfterAd(_data, &LevelFailed::Data::OnHome);
}

void TarnelLevelFail::onPay()
{
    data::ProfileService& profile = G::ProfileService();
    // A balance equal to the price is enough. With less, nothing is charged and this popup keeps
    // its callbacks, so the player can try again.
    if (profile.Coin() < _cost) {
        SceneManager::Popup(C::Scenes::TarnelNotEnoughGold, true);
        return;
    }
    profile.ConsumeCoin(_cost);
    const std::string levelId = Argument<LevelFailed::Data>() ? fmt::format("{:04}", _data->ChapterId + 1) : "n/a";
    TrackingManager::TrackSpendVirtualCurrency("coins", _cost, "continue", levelId);
    // The balance is read after the coins are taken, so it is what remains.
    TrackingManager::TrackBiResourceEvent("sink", "n/a", "continue", "coins", _cost, levelId, profile.Coin());
    retry();
}

void TarnelLevelFail::onWatchAd()
{
    const auto onClosed = [this](bool earned) {
        // An unearned video changes nothing, and the popup stays with its choices.
        if (earned) {
            retry();
        }
    };
    if (!services::RewardedVideo::TryShow(this, "reward_keep_playing", onClosed)) {
        common::AdCoins::ShowNoVideo();
    }
}

void TarnelLevelFail::retry()
{
    // The callback has to run before the close, because hiding this screen clears OnRetry.
    _data->OnRetry();
    SceneManager::Close(true, SceneName());
}

} // namespace chapter
