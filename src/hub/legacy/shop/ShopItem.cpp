/*
 * Fills one cell of the shop and, for the free pack, runs the wait between two rounds of videos.
 * The allowance and the end of the wait live in the profile, so they outlast the cell; the cell
 * keeps just the seconds left. `ResetCountdown` stores a new end when the allowance is used up,
 * `StartCountdown` turns the stored end into seconds, and `FixedUpdate` counts them down and
 * refills the allowance. `SetItemData` must come first, because the other steps ask `IsFree`.
 */
#include "hub/legacy/shop/ShopItem.h"

#include "data/profile/ProfileService.h"
#include "engine/core/Time.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/utils/StoredTime.h"
#include "foundation/utils/StringHelper.h"
#include "foundation/utils/TextHelper.h"
#include "foundation/widgets/Widgets.h"
#include "platform/Preferences.h"
#include "services/ads/IAdsService.h"

namespace hub::legacy {

using engine::DateTime;
using foundation::TextHelper;

void ShopItem::RefillAllowance()
{
    // A stored preference takes precedence over the amount in the game's configuration.
    G::ProfileService().SetRewardAdsAmount(
        platform::Preferences::GetInt(C::PlayerPrefKeys::RewardAdsAmount, C::GameConfig::RewardAdsAmount));
}

void ShopItem::SetItemData(const data::ShopItem& data)
{
    _data = data;
    _layout.button.GetObject().SetName(data.SkuId);
    _layout.icon.SetPicture(data.ImagePath);
    _layout.button.Image()->SetPicture(kit::ButtonPicture(IsFree() ? kit::Blue : kit::Jade));
    _layout.priceText.SetText(IsFree() ? TextHelper::GetTextByKey("watch") : fmt::format("$ {}", data.Price));
    updateCoinText();
    _layout.giftNoticeIcon.SetActive(false);
    _layout.countdown.SetActive(false);
    for (std::size_t i = 0; i < _layout.lights.size(); ++i) {
        // Light 0 belongs to the free pack; light i belongs to the picture ending in "package" and
        // i + 1, so "package3" turns on light 2. A paid pack with "package1" gets none.
        const bool isOwn = IsFree() ? i == 0 : i > 0 && data.ImagePath.ends_with(fmt::format("package{}", i + 1));
        _layout.lights[i]->SetActive(isOwn);
    }
}

engine::Vec2 ShopItem::PicturePosition() const
{
    return _layout.icon.GetObject().Position();
}

void ShopItem::Init()
{
    _layout.button.OnClicked.Subscribe(this, [this] { OnBuy.Raise(*this); });
    if (IsFree()) {
        // Both events can change whether a video is ready, so the mark is worked out anew on each.
        G::AdsService().AddRewardedAdLoadedEvent(this, &ShopItem::updateGiftIcon);
        G::AdsService().AddRewardedAdClosedEvent(this, &ShopItem::updateGiftIcon);
    }
}

void ShopItem::ShowBestValue(bool on)
{
    _layout.bestValue.SetActive(on);
}

void ShopItem::StartCountdown()
{
    calCountdownValue();
    updateGiftIcon();
    updateCountdownText();
    setWaiting(_currentCountDownValueInSeconds > 0.0);
}

void ShopItem::ResetCountdown()
{
    updateCoinText();
    // With videos left, just the number in the text changes; the end time is stored before
    // `StartCountdown`, which reads it.
    if (G::ProfileService().CurrentRewardAdsAmount() <= 0) {
        G::ProfileService().SetTimeEndCountDownWatchAds(
            DateTime::Now().AddMinutes(C::GameConfig::Shop::CountdownTimeAdsInMinutes));
        StartCountdown();
    }
}

void ShopItem::FixedUpdate()
{
    if (!_isStartCountdown) {
        return;
    }
    // The last step may carry the value to zero or below; the refill then follows on the next one.
    if (_currentCountDownValueInSeconds > 0.0) {
        _currentCountDownValueInSeconds -= engine::Time::FixedDelta;
        updateCountdownText();
        return;
    }
    RefillAllowance();
    setWaiting(false);
    updateCoinText();
    updateGiftIcon();
}

void ShopItem::OnAppPause(bool paused)
{
    // Recomputes the rest from the clock, so that time spent in the background counts too. If the
    // wait ran out meanwhile, the next `FixedUpdate` ends it.
    if (!paused && IsFree()) {
        calCountdownValue();
    }
}

void ShopItem::updateCoinText()
{
    _layout.coinText.SetText(IsFree() ? fmt::format("{} x {}", TextHelper::GetTextByKey("free_gift"),
                                                    G::ProfileService().CurrentRewardAdsAmount())
                                      : foundation::StringHelper::Grouped(_data.Coin));
}

void ShopItem::updateCountdownText()
{
    _layout.countdownText.SetText(
        foundation::StoredTime::Countdown(engine::TimeSpan::FromSeconds(_currentCountDownValueInSeconds)));
}

void ShopItem::updateGiftIcon()
{
    _layout.giftNoticeIcon.SetActive(G::AdsService().IsRewardedAdLoaded() && _currentCountDownValueInSeconds <= 0.0);
}

void ShopItem::calCountdownValue()
{
    data::ProfileService& profile = G::ProfileService();
    if (profile.CurrentRewardAdsAmount() > 0) {
        _currentCountDownValueInSeconds = 0.0;
        return;
    }
    // No end has been stored yet, so the present moment is taken and no wait is left.
    if (profile.TimeEndCountDownWatchAds() == DateTime::MinValue()) {
        profile.SetTimeEndCountDownWatchAds(DateTime::Now());
    }
    // Read once, so that both uses below refer to the same moment.
    const DateTime now = DateTime::Now();
    _currentCountDownValueInSeconds =
        (foundation::StoredTime::Seen(profile.TimeEndCountDownWatchAds(), now) - now).TotalSeconds();
}

// Keeps flag, countdown and button in step: the free pack cannot be tapped while its wait runs.
void ShopItem::setWaiting(bool waiting)
{
    _isStartCountdown = waiting;
    _layout.countdown.SetActive(waiting);
    _layout.button.SetEnable(!waiting);
}

} // namespace hub::legacy
