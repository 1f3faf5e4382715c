/*
 * Keeps a badge in step with the pause between free videos. Init works out the seconds left from
 * the stored end time, Update counts them down in real time, and updateType turns the result into
 * one of three states; when the pause is over, the allowance is refilled once and the countdown
 * stops.
 */
#include "hub/legacy/menu/GiftIcon.h"

#include "data/profile/ProfileService.h"
#include "engine/animation/Rig.h"
#include "engine/core/Time.h"
#include "foundation/G.h"
#include "foundation/utils/StoredTime.h"
#include "foundation/widgets/Widgets.h"
#include "hub/legacy/shop/ShopItem.h"
#include "platform/Device.h"

namespace hub::legacy {

GiftIcon& GiftIcon::Build(kit::Parent parent, const kit::Place& place)
{
    auto& box = kit::Box(parent, place.Or("GiftIcon", {100, 100}));
    return box.Add<GiftIcon>(widgets::Figure(box, RigName, "").Rig());
}

void GiftIcon::Init()
{
    const data::ProfileService& profile = G::ProfileService();
    const engine::DateTime now = engine::DateTime::Now();
    _currentCountDownValueInSeconds =
        (foundation::StoredTime::Seen(profile.TimeEndCountDownWatchAds(), now) - now).TotalSeconds();
    _isStartCountdown = _currentCountDownValueInSeconds > 0.0;
    // Covers a pause that ran out while no badge was counting.
    if (!_isStartCountdown && profile.CurrentRewardAdsAmount() == 0) {
        ShopItem::RefillAllowance();
    }
    updateType();
}

void GiftIcon::Update()
{
    if (!_isStartCountdown) {
        return;
    }
    _currentCountDownValueInSeconds -= engine::Time::RealDelta();
    updateType();
    if (_currentCountDownValueInSeconds <= 0.0) {
        ShopItem::RefillAllowance();
        _isStartCountdown = false;
    }
}

void GiftIcon::updateType()
{
    std::string type = "no";
    // The pause comes before the connection: offline, a running countdown still shows.
    if (_currentCountDownValueInSeconds > 0.0) {
        type = "wait";
    } else if (platform::Device::IsOnline()) {
        type = "gift";
    }
    // Update calls this every frame of the countdown, and without the check the looping animation
    // would start over each time.
    if (type == _currentType) {
        return;
    }
    _currentType = type;
    _skeletonAnimation.GetObject().SetActive(type != "no");
    if (type == "gift") {
        _skeletonAnimation.Play("giftavailable", engine::Loop::Yes);
    } else if (type == "wait") {
        _skeletonAnimation.Play("countdown", engine::Loop::Yes);
    }
}

} // namespace hub::legacy
