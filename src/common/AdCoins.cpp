/*
 * Credits the reward for a watched video and then plays its show. The balance and the tracking
 * events are settled at once, while the counter is held at its old number until the flying coins
 * land and it counts up. One flight at a time is remembered, and hiding the component ends it.
 */
#include "common/AdCoins.h"

#include "common/CoinCounter.h"
#include "common/YesNo.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/pools/Assets.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/utils/TextHelper.h"
#include "foundation/widgets/CollectCoinEffect.h"
#include "services/tracking/TrackingManager.h"

namespace common {

using foundation::TextHelper;
using services::TrackingManager;

namespace {
constexpr int FlyingCoins = 10;
constexpr float FlightSeconds = 3.0f;
} // namespace

int AdCoins::Amount()
{
    return G::DataService().BlockConfig().WatchAdCoin;
}

void AdCoins::ShowNoVideo()
{
    const auto data = std::make_shared<common::YesNo::Data>();
    data->Title = TextHelper::GetTextByKey("no_video");
    data->Content = TextHelper::GetTextByKey("no_video_content");
    foundation::SceneManager::Popup(C::Scenes::TarnelYesNo, false, data);
}

void AdCoins::Grant(engine::Vec2 start, engine::Callback<> counted)
{
    // Held before the balance changes, or a refresh on the coin change could show the new total
    // while the coins still fly.
    _counter.Hold();
    G::ProfileService().AddCoin(Amount());
    TrackingManager::TrackEarnVirtualCurrency("rv_watch", "coins", Amount(), "n/a");
    TrackingManager::TrackBiResourceEvent("source", "rv_watch", "n/a", "coins", Amount(), "n/a",
                                          G::ProfileService().Coin());
    // A flight that is under way counts these coins in too.
    if (_effect.Live()) {
        return;
    }
    auto& effect = foundation::CollectCoinEffect::Spawn(GetObject());
    _effect = effect.GetObject();
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::CoinDrop1);
    // The balance is read when the count starts, at landing, so one count covers grants made
    // during the flight as well.
    const auto landed = [this, counted] { _counter.CountUp(counted); };
    effect.StartAnim(FlyingCoins, start, _counter.Target(), FlightSeconds, landed, false, false);
}

void AdCoins::OnDisable()
{
    // An object that is being destroyed takes the flight below it along, so only mere hiding
    // destroys it here.
    if (engine::Object* effect = _effect.Live(); effect && !IsBeingDestroyed()) {
        foundation::Assets::Destroy(*effect);
    }
}

} // namespace common
