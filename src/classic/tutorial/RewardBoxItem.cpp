/*
 * Runs one reward box from closed to paid out. Reset empties and locks it, SetIndexRewarded gives
 * it a pending reward, and SetIsReceiveReward(false) lets a tap through. The tap shows the prize,
 * grants it, takes it off the pending list and raises OnOpened. Gold may also send coins flying to
 * the counter; _payingOut then stays true until the count ends, and OnCoinsCounted tells the
 * screen.
 */
#include "classic/tutorial/RewardBoxItem.h"

#include "classic/tutorial/MilestonePrize.h"
#include "common/CoinCounter.h"
#include "data/profile/ProfileService.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/widgets/CollectCoinEffect.h"
#include "foundation/widgets/XButton.h"
#include "foundation/widgets/XImage.h"
#include "foundation/widgets/XText.h"
#include "platform/Preferences.h"
#include "services/tracking/TrackingManager.h"

namespace classic {

namespace Keys = C::PlayerPrefKeys;
namespace Sound = C::AudioIds::Sound;
using platform::Preferences;

namespace {

constexpr int CoinBoxTier = 2;
constexpr float PrizeScale = 1.5f;
constexpr float BackgroundScale = 1.0f;
constexpr float Overgrowth = 0.1f;
constexpr float GrowSeconds = 0.75f;
constexpr int FlyingCoins = 50;
constexpr float FlightSeconds = 3.0f;
/// The coins spill out of the prize towards the side where they leave, no further than its own size.
constexpr float ScatterReach = 0.4f;
constexpr float ScatterArc = 100.0f;

} // namespace

RewardBoxItem::RewardBoxItem(const Layout& layout) : _layout(layout)
{
    layout.button.OnClicked.Subscribe(this, &RewardBoxItem::onBtnRewardBoxClick);
}

void RewardBoxItem::Reset()
{
    // A grow or wobble tween left from the last round would go on changing the scale or rotation
    // of a box that is being set up again.
    engine::tween::Kill(GetObject());
    engine::tween::Kill(_layout.reward.GetObject());
    GetObject().SetLocalRotation(0.0f);
    _reward.reset();
    _isReceivedReward = true;
    _payingOut = false;
    _layout.coinText.SetValue("");
    _layout.reward.GetObject().SetActive(false);
    _layout.effect.SetActive(false);
    _layout.glow.SetActive(true);
    _layout.button.GetObject().SetActive(true);
}

void RewardBoxItem::SetIndexRewarded(int index)
{
    const auto& pending = G::ProfileService().ListRewardMilestoneData();
    if (index < std::ssize(pending)) {
        // The box keeps its own copy, because each opened box takes an entry off the list and
        // shifts the indexes behind it.
        _reward = pending[index];
        SetImgTier(_reward->Tier);
    }
}

void RewardBoxItem::SetImgTier(int tier)
{
    _layout.coinBox.SetActive(tier == CoinBoxTier);
    _layout.itemBox.SetActive(tier != CoinBoxTier);
}

void RewardBoxItem::onBtnRewardBoxClick()
{
    if (_isReceivedReward || !_reward) {
        return;
    }
    // Set before anything is granted, so a second tap cannot pay the same reward again.
    _isReceivedReward = true;
    if (Preferences::GetInt(Keys::IsRewardBoxFromTutorial) > 0) {
        Preferences::SetInt(Keys::IsRewardBoxFromTutorial, 0);
    }
    G::AudioPlayer().PlaySound(Sound::Freeze);
    const MilestonePrize prize = MilestonePrize::Of(*_reward);
    show(prize);
    grant(prize);

    data::ProfileService& profile = G::ProfileService();
    profile.RemoveRewardMilestone(*_reward);
    // Read after the removal: opening the last pending reward stores 0, and with others left it
    // stores 1.
    Preferences::SetInt(Keys::IsAvailableRewardMilestone, profile.ListRewardMilestoneData().empty() ? 0 : 1);
    // Raised last, so listeners find the prize granted, the list shortened and IsPayingOut up to
    // date.
    OnOpened.Raise(prize);
}

void RewardBoxItem::show(const MilestonePrize& prize)
{
    _layout.glow.SetActive(false);
    // The closed box goes with its button, so that touches reach the screen from now on.
    _layout.button.GetObject().SetActive(false);
    _layout.effect.SetActive(true);

    engine::Object& picture = _layout.reward.GetObject();
    picture.SetActive(true);
    _layout.reward.SetImagePath(prize.ImagePath);
    _layout.reward.SetNativeSize();
    picture.SetLocalScale(0.0f);
    const float scale = prize.Type == RewardMilestoneType::BACKGROUND ? BackgroundScale : PrizeScale;
    const std::string amount = prize.Type == RewardMilestoneType::GOLD ? std::to_string(prize.Num) : "";
    // Grows past the final size and then snaps back to it: 1.1 to 1.0 for a background, 1.6 to 1.5
    // for the other kinds.
    engine::tween::Scale(picture, scale + Overgrowth, GrowSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnRealTime()
        .OnComplete(this, [this, scale, amount] {
            _layout.reward.GetObject().SetLocalScale(scale);
            _layout.coinText.SetValue(amount);
        });
}

void RewardBoxItem::grant(const MilestonePrize& prize)
{
    G::AudioPlayer().PlaySound(Sound::ButtonClick);
    if (prize.Type == RewardMilestoneType::NONE) {
        return;
    }
    if (prize.Type == RewardMilestoneType::KATANA) {
        G::ProfileService().SetUnlockKatana(true);
    }
    // While an earlier flight of this box is still alive, new gold is granted without one and the
    // counter is not held.
    const bool flies = prize.Type == RewardMilestoneType::GOLD && !_coins.Live();
    if (flies) {
        // The counter takes the coins in when they land.
        _layout.coinPanel.Hold();
    }
    prize.Grant();
    if (flies) {
        flyCoins();
    }
    services::TrackingManager::TrackEarnVirtualCurrency("reward_box", prize.CurrencyName(), prize.Num, "n/a");
}

void RewardBoxItem::flyCoins()
{
    auto& effect = foundation::CollectCoinEffect::Spawn(_layout.effectRoot);
    _coins = effect.GetObject();
    _payingOut = true;
    G::AudioPlayer().PlaySound(Sound::CoinDrop1);
    const auto counted = [self = engine::Ref<RewardBoxItem>(this)] {
        // The box may be gone by the time the coins land, and after a Reset the cleared flag keeps
        // a late landing quiet.
        if (self && std::exchange(self->_payingOut, false)) {
            self->OnCoinsCounted.Raise();
        }
    };
    const auto landed = [counter = engine::Ref<common::CoinCounter>(_layout.coinPanel), counted] {
        if (counter) {
            counter->CountUp(counted);
        } else {
            // With no counter left to count, the payout still has to end here, or IsPayingOut
            // would stay true.
            counted();
        }
    };
    // Out to the side, up it and into the corner of the counter, clear of its number, which they would cover on the
    // way to its icon.
    const engine::Vec2 from = _layout.reward.GetObject().Position();
    const engine::Rect counter = engine::ui::RectTransform::Of(_layout.coinPanel.GetObject()).CanvasRect();
    const engine::Vec2 to{counter.max.x, counter.min.y};
    const float lane = _layout.coinLane.Position().x;
    // With a lane at x 500, a start at (0, 0) and a counter corner at (300, 800), the coins pass
    // (500, 0) and (500, 800).
    effect.SetRoute(
        {.via = {{lane, from.y}, {lane, counter.min.y}}, .reach = ScatterReach, .direction = 0.0f, .arc = ScatterArc});
    effect.StartAnim(FlyingCoins, from, to, FlightSeconds, landed, false, false);
}

} // namespace classic
