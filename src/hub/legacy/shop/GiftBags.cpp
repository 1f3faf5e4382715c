/*
 * Picks the coins of a free gift by drawing from two stores in the profile: the pool of bags still
 * to come and the rewards left in the chosen bag. The call uses up what it returns but does not
 * add the coins to the balance; that is left to the caller.
 */
#include "hub/legacy/shop/GiftBags.h"

#include "data/profile/ProfileService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/utils/XRandom.h"
#include "platform/Preferences.h"

namespace hub::legacy {

using platform::Preferences;

namespace {

constexpr int WelcomeBag = 0;
constexpr int NoBag = -1;

// The list must not be empty, since the callers pass the result straight to `at`.
int anyIndexOf(const std::vector<int>& values)
{
    return foundation::XRandom::Range(0, static_cast<int>(values.size()));
}

} // namespace

int ChooseCoinReward()
{
    data::ProfileService& profile = G::ProfileService();
    if (Preferences::GetInt(C::PlayerPrefKeys::FirstShopWatchAds, 0) == 0) {
        Preferences::SetInt(C::PlayerPrefKeys::FirstShopWatchAds, 1);
        profile.ResetChoseBag();
        profile.SetChosenBag(WelcomeBag);
    }
    if (profile.GetCoinRewards().empty()) {
        // A new profile holds bag 0 with nothing left in it.
        profile.ResetChoseBag();
    }
    if (profile.GetChosenBagId() == NoBag) {
        if (profile.GetBagPool().empty()) {
            profile.CreateBagPool();
        }
        const int index = anyIndexOf(profile.GetBagPool());
        profile.SetChosenBag(profile.GetBagPool().at(index));
        profile.RemoveFromBagPool(index);
    }
    // Taking index 0 and then removing it pays the welcome bag front to back: 10, 20, 30 would
    // come out in that order.
    const int index = profile.GetChosenBagId() == WelcomeBag ? 0 : anyIndexOf(profile.GetCoinRewards());
    const int coins = profile.GetCoinRewards().at(index);
    profile.RemoveRewardFromChosenBag(index);
    // Dropping an emptied bag now makes the next call draw a new one.
    if (profile.GetCoinRewards().empty()) {
        profile.ResetChoseBag();
    }
    return coins;
}

} // namespace hub::legacy
