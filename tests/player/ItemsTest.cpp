/*
 * Checks what the player can collect: timed power-ups, bombs, gun upgrades, treasures and reward
 * boxes. Items come from their spawners, by a direct call or by letting time or the score run on,
 * and are opened by shots or by direct damage; the tests then read events, the profile or the
 * health of nearby enemies. Snapshots are tested by loading data into a spawner and reading it
 * back. A Ref is kept wherever an item may be destroyed during the test.
 */
#include "battle/coins/Coin.h"
#include "battle/spawning/IScore.h"
#include "data/saves/GameDataService.h"
#include "foundation/G.h"
#include "player/pickups/RewardBoxSpawner.h"
#include "player/pickups/UpgradeGunSpawner.h"
#include "player/powerups/PositionSpawnPowerupManager.h"
#include "player/powerups/PowerUpItemsSpawner.h"
#include "player/powerups/PowerUpStats.h"
#include "support/PlayerTest.h"

#include <limits>

using namespace engine;
using namespace player;
using Type = PowerUp::Type;

namespace {

class ItemsTest : public PlayerTest {
protected:
    PowerUp& Drop(Type type, Vec2 position)
    {
        PowerUp& item = Player.PowerUpItemsSpawner.Create(type, 2);
        // The item gets its place before it joins the field.
        item.GetObject().SetPosition(position);
        Field.Add(item);
        return item;
    }

    /// Keeps the joystick on the item until the gun has shot it open.
    bool Collect(FieldItem& item)
    {
        // The item may be destroyed while the loop runs, so it is watched through a Ref and
        // checked before each aim.
        const Ref target = item;
        const auto collected = [&] { return !target.Live() || target->Health().IsDead(); };
        OpenFire();
        // The limit ends the loop after 600 frames, ten seconds at 60 a second, if the item is
        // never hit.
        for (int frame = 0; frame < 600 && !collected(); ++frame) {
            AimAt(target->Position());
        }
        // The gun is silenced so that it does not shoot at whatever the test puts up next.
        Player.Gun.SetEnable(false);
        return collected();
    }
};

TEST_F(ItemsTest, ATimedPowerUpIsCollectedOnceAndLastsLongerWithSkills)
{
    // The skill names only freeze, so the other two durations are expected without the extra 2
    // seconds.
    Player.PowerUpStats.Add("freeze", "duration", 2.0f);
    std::vector<std::pair<Type, float>> collected;
    Player.PowerUpItemsSpawner.OnPowerUp.Subscribe(
        &Arena, [&](PowerUp& item) { collected.emplace_back(item.PowerType(), item.TimeLast()); });
    const std::vector<std::pair<Type, float>> expected{
        {Type::FREEZE_WIND, Tables().GetFreezeDuration() + 2.0f},
        {Type::DOUBLE_THROW, Tables().GetDoubleThrowDuration()},
        {Type::FIRE_BREATH, Tables().PowerUpConfig().FireBreathConfig.Duration}};
    for (const auto& [type, seconds] : expected) {
        ASSERT_TRUE(Collect(Drop(type, {3, 4})));
        Wait(3);
    }
    // Comparing the whole lists also shows that nothing was collected twice or out of order.
    EXPECT_EQ(collected, expected);
}

TEST_F(ItemsTest, ABombHurtsWhatIsInReachOnceAndLeaves)
{
    // This enemy stands 2.5 from the bomb at (0, 5), the other more than 13 away.
    battle::Block& near = Stand(Kind::Tamago, {2, 6.5f}, 500);
    battle::Block& far = Stand(Kind::Tamago, {-4, -8}, 500);
    const Ref bomb = Drop(Type::BOMB, {0, 5});
    Wait(2);
    bomb->Health().ApplyDamage(2);
    Wait(3);
    // Exactly one bomb's damage is missing, so the blast did not hurt the enemy a second time
    // during the three seconds.
    EXPECT_EQ(near.Health().Current(), 500 - RoundToInt(Tables().PowerUpConfig().BombConfig.Damage));
    EXPECT_EQ(far.Health().Current(), 500);
    EXPECT_FALSE(bomb.Live());
    EXPECT_TRUE(Collect(Drop(Type::BOMB, {0, 5})));
}

TEST_F(ItemsTest, ABombCountsAsABoosterAndItsKillsAsMultiKills)
{
    auto& quests = Profile().ListProgressQuest();
    // With only these three quests in the list, each can be found by its ID below.
    quests.clear();
    for (const char* id : {"Medium04", "Easy07", "Hard03"}) {
        quests.emplace_back().ID = id;
    }
    for (const Vec2& offset : {Vec2{0.5f, 0}, {-0.5f, 0}, {0, 0.5f}, {0, -0.5f}, {0.4f, 0.4f}}) {
        Stand(Kind::Tamago, Vec2{0, 5} + offset, 1);
    }
    const Ref bomb = Drop(Type::BOMB, {0, 5});
    Wait(2);
    bomb->Health().ApplyDamage(2);
    // The bomb has already been opened; a second hit must not count as another booster.
    bomb->Health().ApplyDamage(2);
    Wait(3);
    const auto progressOf = [&](std::string_view id) {
        return std::ranges::find_if(quests, [&](const auto& quest) { return quest.ID == id; })->ProgressScore;
    };
    EXPECT_EQ(progressOf("Medium04"), 1);
    EXPECT_EQ(progressOf("Easy07"), 1);
    // Five kills count as two multi-kills, because the integer division drops the odd one.
    EXPECT_EQ(progressOf("Hard03"), 5 / 2);
}

TEST_F(ItemsTest, TheFireConeBurnsAlongTheAimInPlaceOfShots)
{
    battle::Block& ahead = Stand(Kind::Tamago, {0, 3}, 500);
    battle::Block& behind = Stand(Kind::Tamago, {0, -3}, 500);
    AimAt(ahead.Position());
    OpenFire();
    Player.Gun.UsePowerUp(Type::FIRE_BREATH);
    Wait(2);
    EXPECT_LT(ahead.Health().Current(), 480);
    EXPECT_EQ(behind.Health().Current(), 500);
    // The cone took over before the gun's first shot was due, so none was fired in the two
    // seconds.
    EXPECT_EQ(Shots, 0);
    Player.Gun.StopCurrentPowerUp();
    Wait(2);
    EXPECT_GT(Shots, 0);
}

TEST_F(ItemsTest, AGunUpgradeIsDroppedAndCollected)
{
    Ref<UpgradeGun> dropped;
    float gained = 0.0f;
    UpgradeGunSpawner& spawner = Player.UpgradeGunSpawner;
    spawner.OnCreated.Subscribe(&Arena, [&](UpgradeGun& pickup) { dropped = pickup; });
    // Summing the amounts would show an upgrade that was handed out twice.
    spawner.OnUpgradeGun.Subscribe(&Arena, [&](UpgradeGun& pickup) { gained += pickup.Amount(); });
    spawner.Init();
    ASSERT_TRUE(WaitUntil([&] { return dropped.Live() != nullptr; }, 60));
    ASSERT_TRUE(Collect(*dropped));
    Wait(1);
    EXPECT_EQ(gained, Tables().GetLevelUpFirerate());
}

TEST_F(ItemsTest, GunUpgradesComeEverMoreRarely)
{
    using Mode = data::GameModeABTesting;
    // The seconds at which upgrades are dropped within 80 seconds. The gaps grow, as in 2, 28, 58
    // with gaps of 26 and 30. A run that comes from the tutorial has no early drop at 2.
    const struct {
        bool fromTutorial;
        Mode mode;
        std::vector<int> seconds;
    } cases[] = {
        {false, Mode::Default, {2, 28, 58}}, {false, Mode::SpeedX2, {2, 25, 49, 74}}, {true, Mode::Default, {24, 50}}};
    UpgradeGunSpawner& spawner = Player.UpgradeGunSpawner;
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.mode) + (expected.fromTutorial ? 10 : 0));
        // A reference, so the changes reach the game data itself. They are made before Init, so
        // that the schedule starts from them.
        data::GameData& snapshot = G::GameDataService().GetGameData();
        snapshot.IsFromTutorial = expected.fromTutorial;
        snapshot.GameMode = expected.mode;
        int frame = 0;
        std::vector<int> seconds;
        // The frame counter is captured by reference and turned into seconds, so a drop in frame
        // 120 is noted as 2.
        spawner.OnCreated.Subscribe(&Arena, [&](UpgradeGun&) { seconds.push_back(RoundToInt(frame / 60.0f)); });
        spawner.Init();
        for (; frame < 60 * 80; ++frame) {
            Frames();
        }
        // The handler refers to variables of this round, so it has to go before they do.
        spawner.OnCreated.Unsubscribe(&Arena);
        EXPECT_EQ(seconds, expected.seconds);
    }
}

TEST_F(ItemsTest, GunUpgradesComeBackFromASnapshotWithTheirHitPointsAndAmount)
{
    UpgradeGunSpawner& spawner = Player.UpgradeGunSpawner;
    spawner.Init();
    spawner.LoadData({.CoolDownInSeconds = 7.0f,
                      .N = 4,
                      .ActiveUpgradeGun = {{.Position = Vec2{3.0f, 4.0f}, .Health = 3, .Amount = 0.75f},
                                           {.Position = Vec2{-3.0f, 4.0f}, .Health = 0, .Amount = 0.5f},
                                           {.Position = Vec2{3.0f, -4.0f}, .Health = 6, .Amount = 0.25f}}});
    // A pickup without hit points could never be collected, and would lie on the field for the rest of the run.
    EXPECT_EQ(spawner.GetObject().FindAllInChildren<UpgradeGun>().size(), 2U);

    const auto restored = spawner.GameData();
    EXPECT_EQ(restored.N, 4);
    // No frame has passed since loading, so the cooldown must be unchanged.
    EXPECT_EQ(restored.CoolDownInSeconds, 7.0f);
    ASSERT_EQ(restored.ActiveUpgradeGun.size(), 2U);
    EXPECT_EQ(restored.ActiveUpgradeGun[0].Health, 3);
    EXPECT_EQ(restored.ActiveUpgradeGun[0].Amount, 0.75f);
    // The pickup without hit points was left out, so the third one saved is now the second.
    EXPECT_EQ(Vec2(restored.ActiveUpgradeGun[1].Position), (Vec2{3.0f, -4.0f}));
    EXPECT_EQ(restored.ActiveUpgradeGun[1].Health, 6);
}

TEST_F(ItemsTest, ADamagedDropCounterInASnapshotFloodsNothing)
{
    UpgradeGunSpawner& spawner = Player.UpgradeGunSpawner;
    int drops = 0;
    spawner.OnCreated.Subscribe(&Arena, [&](UpgradeGun&) { ++drops; });
    // A negative counter could make the waiting time vanish, and the two extremes could overflow
    // in a calculation. Each must still give at most one drop in 20 seconds.
    for (const int counter : {-1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(counter);
        drops = 0;
        spawner.Init();
        spawner.LoadData({.CoolDownInSeconds = 1.0f, .N = counter});
        Wait(20);
        EXPECT_LE(drops, 1);
        EXPECT_GE(spawner.N(), 0);
    }
}

TEST_F(ItemsTest, DroppedPowerUpsComeBackFromASnapshot)
{
    PowerUpItemsSpawner& spawner = Player.PowerUpItemsSpawner;
    spawner.Init();
    ASSERT_TRUE(WaitUntil([&] { return spawner.Counter() == 2; }, 70));
    const auto saved = spawner.GameData();
    // Clears the field first, so that the two items found below come from the snapshot and not
    // from the earlier drops.
    spawner.Init();
    spawner.LoadData(saved);
    const auto restored = spawner.GameData();
    EXPECT_EQ(restored.CurrentCounter, 2);
    ASSERT_EQ(restored.ActivePowerUpItems.size(), 2U);
    EXPECT_EQ(restored.ActivePowerUpItems[1].Type, saved.ActivePowerUpItems[1].Type);
    EXPECT_EQ(restored.ActivePowerUpItems[1].Health, saved.ActivePowerUpItems[1].Health);
}

TEST_F(ItemsTest, TheSearchForAFreePlaceEndsWhenThereIsNone)
{
    PositionSpawnPowerupManager& positions = Player.PositionSpawnPowerupManager;
    // Fills a grid of 13 by 13 places, one unit apart, so that the search finds none free. The
    // call to Place still has to return.
    for (int x = -6; x <= 6; ++x) {
        for (int y = -6; y <= 6; ++y) {
            positions.ListPositionSpawnPowerUp.push_back({static_cast<float>(x), static_cast<float>(y)});
        }
    }
    PowerUp& item = Drop(Type::BOMB, {});
    positions.Place(item);
    // Even without a free place, the item is kept out of the inner circle around the centre.
    EXPECT_GE(Length(item.Position()), PositionSpawnPowerupManager::Inner);
}

TEST_F(ItemsTest, ATreasurePaysOnlyWhenItIsOpened)
{
    const int before = Profile().Coin();
    // The treasure is sent from the first position towards the second.
    const auto send = [&]() -> RewardBox& {
        return Player.RewardBoxSpawner.CreateTreasure(Arena.GetObject(), {-4, 3}, {7.5f, 3});
    };
    const Ref escaping = send();
    ASSERT_TRUE(WaitUntil([&] { return !escaping.Live(); }, 60));
    // The treasure left the field unopened, so the coins are unchanged.
    EXPECT_EQ(Profile().Coin(), before);

    const Ref opened = send();
    // One hit point is left, so the first shot that hits opens the treasure.
    opened->Health().ApplyDamage(opened->Health().Current() - 1);
    ASSERT_TRUE(Collect(*opened));
    // The coins are compared only after the treasure has gone, when its reward has been paid.
    ASSERT_TRUE(WaitUntil([&] { return !opened.Live(); }, 20));
    EXPECT_EQ(Profile().Coin(), before + Tables().RewardBoxConfig().TreasureCoinReward);
}

TEST_F(ItemsTest, OnlySoManyRunsOfADayGetARewardBox)
{
    struct Score final : battle::IScore {
        // The score is high from the start, so what limits the boxes is the daily maximum and not
        // the points.
        int Current() const override { return 100'000; }
    } score;
    int boxes = 0;
    for (int run = 0; run < 60; ++run) {
        Player.RewardBoxSpawner.Init(score);
        score.OnScoreChange.Raise();
        // The second report in the same run must not bring another box.
        score.OnScoreChange.Raise();
        // The value is replaced, not summed. No time passes between the runs, so boxes of earlier
        // runs are still there and the last count includes them.
        boxes = static_cast<int>(Player.RewardBoxSpawner.GetObject().FindAllInChildren<RewardBox>().size());
    }
    EXPECT_EQ(boxes, CeilToInt(Tables().RewardBoxConfig().MaxSpawnPerDay));
}

TEST_F(ItemsTest, AnEscapedBoxHandsItsHitPointsOnAndAnOpenedOneEndsTheBoxesOfTheRun)
{
    struct Score final : battle::IScore {
        int Current() const override { return points; }
        int points = 0;
    } score;
    RewardBoxSpawner& spawner = Player.RewardBoxSpawner;
    const auto boxes = [&] { return spawner.GetObject().FindAllInChildren<RewardBox>(); };
    // Raises the score by 100000, reports it, and returns the newest box on the field, or null if
    // there is none.
    const auto scoreUp = [&] {
        score.points += 100'000;
        score.OnScoreChange.Raise();
        return boxes().empty() ? nullptr : boxes().back();
    };
    // A run may plan a single box; then its escape brings none, and the next run is tried.
    RewardBox* second = nullptr;
    for (int run = 0; run < 200 && !second; ++run) {
        spawner.Init(score);
        score.points = 0;
        RewardBox* first = scoreUp();
        if (!first) {
            continue;
        }
        const Ref escaping = *first;
        // A new box cannot be hurt straight away; damage before this point would not count.
        ASSERT_TRUE(WaitUntil([&] { return escaping->Health().CanAffect(); }, 30));
        // Leaves exactly 4 hit points, the number the next box has to start with.
        escaping->Health().ApplyDamage(escaping->Health().Current() - 4);
        // The first box is still there, so more points must not bring another; the same pointer
        // comes back.
        EXPECT_EQ(scoreUp(), first) << "one box at a time";
        ASSERT_TRUE(WaitUntil([&] { return !escaping.Live(); }, 60));
        second = scoreUp();
    }
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Health().Current(), 4);
    const Ref opened = *second;
    ASSERT_TRUE(WaitUntil([&] { return opened->Health().CanAffect(); }, 30));
    // The 4 hit points handed on are all it has, so this opens it.
    opened->Health().ApplyDamage(4);
    ASSERT_TRUE(WaitUntil([&] { return !opened.Live(); }, 20));
    EXPECT_EQ(scoreUp(), nullptr) << "no box after an opening";
}

TEST_F(ItemsTest, AnOpenedRewardBoxPaysTheRewardOfTheRun)
{
    using Reward = RewardBoxSpawner::Reward;
    struct Score final : battle::IScore {
        int Current() const override { return points; }
        int points = 0;
    } score;
    const data::RewardBoxConfig& config = Tables().RewardBoxConfig();
    // Each part is cut to a whole number before the multiplication. If the values were 10.9 and
    // 2.9 at milestone 3, this would give 10 + 3 * 2 = 16, not 19.
    const int gold = TruncateToInt(config.CoinRewardInit) +
                     Profile().GetIndexMilestone() * TruncateToInt(config.CoinRewardNextMilestone);
    const struct {
        Reward reward;
        int coins;
        int stamina;
    } cases[] = {{Reward::Coin, gold, 0}, {Reward::Stamina, 0, TruncateToInt(config.StaminaReward)}};
    RewardBoxSpawner& spawner = Player.RewardBoxSpawner;
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.reward));
        Ref<RewardBox> box;
        // Not every run brings a box, so further runs are started until one appears.
        for (int run = 0; run < 60 && !box; ++run) {
            spawner.Init(score);
            score.points = 100'000;
            score.OnScoreChange.Raise();
            const auto made = spawner.GetObject().FindAllInChildren<RewardBox>();
            box = made.empty() ? nullptr : made.back();
        }
        ASSERT_TRUE(box.Live());
        // Set after the box was made, so the reward is the one that stands when the box is opened.
        spawner.RewardInThisgame = expected.reward;
        // The profile carries over from one case to the next, so the differences are compared and
        // not the totals.
        const int coins = Profile().Coin();
        const int stamina = Profile().CurrentStamina();
        const int runCoins = Arena.Coins().Current();
        ASSERT_TRUE(WaitUntil([&] { return box->Health().CanAffect(); }, 30));
        box->Health().ApplyDamage(box->Health().Current());
        ASSERT_TRUE(WaitUntil([&] { return !box.Live(); }, 20));
        EXPECT_EQ(Profile().Coin() - coins, expected.coins);
        // Coins from a box go to the profile and also count among the coins of this run.
        EXPECT_EQ(Arena.Coins().Current() - runCoins, expected.coins);
        EXPECT_EQ(Profile().CurrentStamina() - stamina, expected.stamina);
    }
}

} // namespace
