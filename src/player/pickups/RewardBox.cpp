/*
 * Sends a box along a path that ends in one of two ways: shot down, it runs `open`, which pays and
 * then leaves; at the end of the path it leaves at once. `_coinReward` tells the two kinds apart.
 * When set, the box is a treasure with a fixed sum; when empty, it belongs to a classic run, pays
 * what the spawner drew and reports its remaining health back.
 */
#include "player/pickups/RewardBox.h"

#include "battle/Layers.h"
#include "battle/blocks/BlockMove.h"
#include "battle/coins/Coin.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "battle/health/HealthDisplay.h"
#include "common/CoinPanel.h"
#include "data/profile/ProfileService.h"
#include "data/quests/QuestService.h"
#include "data/tables/DataService.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"
#include "foundation/utils/XRandom.h"
#include "kit/Theme.h"
#include "player/pickups/RewardBoxSpawner.h"

namespace player {

using battle::SortingLayer::Effects;
using engine::Loop;
using engine::TruncateToInt;

namespace {
constexpr float LabelGrowSeconds = 0.75f;
constexpr float LingerSeconds = 1.0f;
} // namespace

// `_rig` and `Destroyer()` come from the base, which is built before these members. `_rewardText`
// has to be declared ahead of `_staminaImg`, which hangs on its object.
RewardBox::RewardBox(battle::EffectSpawner& effects, RewardBoxSpawner& spawner)
    : FieldItem(battle::BattleObjectKind::RewardBox, "pickups/reward_box", effects),
      _spawner(spawner),
      _blockMove(GetObject().Add<battle::BlockMove>(Destroyer(), _rig)),
      _rewardText(GetObject()
                      .AddChild("Reward", {0.0f, 1.3f})
                      .Add<engine::WorldText>({.size = 68.0f, .color = kit::color::Gold, .layer = Effects})),
      _staminaImg(_rewardText.GetObject().AddChild("Stamina", {1.0f, 0.0f}))
{
    _staminaImg.Add<engine::Sprite>({.picture = "ui/bolt", .size = {0.8f, 0.8f}, .layer = Effects});
    _rewardText.GetObject().SetActive(false);
}

void RewardBox::Init(int health, PathInfo path)
{
    if (foundation::XRandom::NextBool()) {
        std::swap(path.Start, path.End);
    }
    setOff(health, path, G::DataService().RewardBoxConfig().BoxSpeed);
    // An opened box reports no health left, an escaped one what remained, and the spawner decides
    // from that whether another may come. A treasure does not subscribe, so it leaves the run's
    // plan alone.
    Destroyer().OnDestroy.Subscribe(this, [this] { _spawner.UpdateWhenBoxDestroy(Health().Current()); });
}

void RewardBox::InitTreasure(int health, int coinReward, engine::Vec2 start, engine::Vec2 end, float speed)
{
    _coinReward = coinReward;
    setOff(health, {start, end}, speed);
}

void RewardBox::setOff(int health, PathInfo path, float speed)
{
    arm(health, false, [this] { StartRoutine(open()); });
    // Keeps the dead box in place while `open` plays and pays; `leave` lifts the hold. It follows
    // `arm`, which initialises the destroyer.
    Destroyer().DontDestroy();
    Health().OnHealthChange.Subscribe(this, &RewardBox::onHit);
    GetObject().SetPosition(path.Start);
    _blockMove.Init(path.End, speed);
    _blockMove.OnComplete.Subscribe(this, &RewardBox::leave);
    _rig.Play("rewardbox_idle", Loop::Yes);
}

void RewardBox::onHit()
{
    // Hits during the hit animation are passed over, so rapid fire gives one coin effect per
    // animation and not per shot. The check for death keeps the hit animation from replacing the
    // opening one.
    if (Destroyer().IsDestroy() || Health().IsDead() || _rig.IsPlaying("rewardbox_hit")) {
        return;
    }
    _rig.Play("rewardbox_hit");
    _rig.Queue("rewardbox_idle", Loop::Yes);
    if (!_coinReward) {
        _spawner.Coins().InitCoinEffectRewardBox(GetObject());
    }
}

engine::Task<> RewardBox::open()
{
    // Quest progress counts classic boxes only, and as soon as they open, before the reward is
    // paid.
    if (!_coinReward) {
        G::QuestService().TrackingQuestProgress(data::ActionType::Collect, data::TargetType::RewardBox, false,
                                                data::ConditionType::None, 1);
    }
    HealthDisplay().ShowText(false);
    _rig.Play("rewardbox_open");
    co_await _rig.Queue("rewardbox_openidle", Loop::Yes).Finished();
    payReward();
    co_await engine::Seconds(LingerSeconds);
    _rewardText.GetObject().SetActive(false);
    co_await _rig.Play("rewardbox_disappear").Finished();
    leave();
}

void RewardBox::payReward()
{
    data::ProfileService& profile = G::ProfileService();
    const data::RewardBoxConfig& config = G::DataService().RewardBoxConfig();
    // A treasure's sum goes first, whatever the spawner drew. A classic box whose run has
    // `Reward::None` matches no branch and pays nothing.
    if (_coinReward) {
        profile.AddCoin(*_coinReward);
        showReward(*_coinReward, false);
        _spawner.ShowCollectCoinEffect(Position(), {});
    } else if (_spawner.RewardInThisgame == RewardBoxSpawner::Reward::Stamina) {
        profile.AddStaminaReward(TruncateToInt(config.StaminaReward));
        showReward(TruncateToInt(config.StaminaReward), true);
    } else if (_spawner.RewardInThisgame == RewardBoxSpawner::Reward::Coin) {
        // Each config value is cut to a whole number before the multiplication: 50 and 10.9 at
        // milestone 3 would give 50 + 3 * 10 = 80, not 82.
        const int gold = TruncateToInt(config.CoinRewardInit) +
                         profile.GetIndexMilestone() * TruncateToInt(config.CoinRewardNextMilestone);
        battle::Coin& coins = _spawner.Coins();
        profile.AddCoin(gold);
        // The run's count rises at once, while the panel follows when the callback runs. The
        // callback holds the coin object and the amount but not the box, which may be gone by
        // then.
        coins.SetCurrent(coins.Current() + gold);
        showReward(gold, false);
        _spawner.ShowCollectCoinEffect(Position(), [&coins, gold] {
            if (coins.CoinPanel) {
                coins.CoinPanel->AddCoin(gold);
            }
        });
    }
}

void RewardBox::showReward(int amount, bool isStamina)
{
    engine::Object& label = _rewardText.GetObject();
    _rewardText.SetText(fmt::format("+{}", amount));
    _staminaImg.SetActive(isStamina);
    label.SetActive(true);
    // Starts from nothing so that the tween can grow it; `OutBack` overshoots full size a little
    // before settling.
    label.SetLocalScale(0.0f);
    engine::tween::Scale(label, 1.0f, LabelGrowSeconds).SetEase(engine::Ease::OutBack);
}

void RewardBox::leave()
{
    // The hold from `setOff` is lifted first, so that the destroy call can take effect.
    Destroyer().ReadyToDestroy();
    Destroyer().DoDestroy();
}

} // namespace player
