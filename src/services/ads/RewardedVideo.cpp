/*
 * Plays a video with two temporary handlers that share one `Viewing`: the reward handler sets its
 * flag, and the closed handler reports it.
 */
#include "services/ads/RewardedVideo.h"

#include "foundation/G.h"
#include "services/ads/IAdsService.h"

namespace services {

namespace {

struct Viewing : engine::Owner {
    bool earned = false;
};

} // namespace

bool RewardedVideo::TryShow(const engine::Owner* owner, const std::string& placement, engine::Callback<bool> onClosed)
{
    IAdsService* ads = G::Find<IAdsService>();
    if (!ads) {
        return false;
    }
    if (!ads->IsRewardedAdLoaded()) {
        ads->LoadRewardedAd();
        return false;
    }
    // The handlers keep their own owner alive, until the video has closed.
    const auto viewing = std::make_shared<Viewing>();
    ads->AddRewardedAdReceivedRewardEvent(viewing.get(), [viewing] { viewing->earned = true; });
    ads->AddRewardedAdClosedEvent(viewing.get(), [ads, viewing, caller = engine::Ref(owner), onClosed] {
        // Both handlers go before the caller hears, so a video started from `onClosed` is not
        // answered by this viewing as well.
        ads->RemoveRewardedAdReceivedRewardEvent(viewing.get());
        ads->RemoveRewardedAdClosedEvent(viewing.get());
        ads->LoadRewardedAd();
        if (caller) {
            onClosed(viewing->earned);
        }
    });
    // Comes after both subscriptions, because the closed event can be raised inside this call.
    ads->ShowRewardedAd(placement);
    return true;
}

} // namespace services
