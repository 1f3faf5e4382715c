/*
 * Pins down the rules of the profile service: which changes are refused, what is announced, and
 * how stored values are repaired while loading. The tests either call the service and read it
 * back, or use RestartWith to edit the stored profile and start again, so that loading meets ids
 * without a table row and numbers out of range. The rules for stamina and daily rewards depend on
 * the fixture's clock, which is moved both forwards and backwards.
 */
#include "foundation/C.h"
#include "foundation/events/MessageBus.h"
#include "platform/Preferences.h"
#include "support/DataTest.h"

#include <limits>

namespace {

namespace Keys = C::PlayerPrefKeys;
using data::JoystickType;
using data::ProfileData;
using engine::InvalidOperation;
using foundation::Topic;
using platform::Preferences;

/// Notes what the profile held when each message arrived.
struct Listener final : engine::Owner, foundation::Subscriber {
    void OnEvent(const foundation::Event& event) override
    {
        // Reading the service here, instead of the event, shows that the change was already made
        // when the message arrived. Any topic but CoinChange is noted as the katana in use, which
        // suits the two topics subscribed to below.
        const data::ProfileService& profile = G::ProfileService();
        heard.push_back(event.Topic == Topic::CoinChange ? std::to_string(profile.Coin()) : profile.CurrentKatanaId());
    }

    std::vector<std::string> heard;
};

using ProfileServiceTest = DataTest;

TEST_F(ProfileServiceTest, ChangesAreAnnouncedAndBrokenContractsChangeNothing)
{
    // The starting katana, as the boot's seeding grants it.
    ASSERT_TRUE(Profile().AddKatana("ktn001"));
    Profile().ConsumeCoin(Profile().Coin());
    Profile().SetBestScore(10);
    Listener listener;
    G::MessageBus().Subscribe(Topic::CoinChange, &listener);
    G::MessageBus().Subscribe(Topic::EquipChange, &listener);

    Profile().AddCoin(50);
    EXPECT_THROW(Profile().ConsumeCoin(51), InvalidOperation);
    EXPECT_THROW(Profile().UpgradeKatana("ktn001", 51), InvalidOperation);
    // A price of 1 is within the 50 coins, so this refusal is about the item, unlike the two
    // above, which ask for 51.
    EXPECT_THROW(Profile().UpgradePowerUp("pw009", 1), InvalidOperation);
    EXPECT_THROW(Profile().SetCurrentKatana("ktn002"), InvalidOperation);
    EXPECT_THROW(Profile().SetBestScore(9), InvalidOperation);
    Profile().UpgradeKatana("ktn001", 50);
    EXPECT_TRUE(Profile().AddKatana("ktn002"));
    EXPECT_FALSE(Profile().AddKatana("ktn002"));
    Profile().SetCurrentKatana("ktn002");

    // The five refused calls leave no trace here. The upgrade that succeeds spends all 50 coins,
    // which gives the 0, and gaining a katana sends neither of the two messages.
    EXPECT_THAT(listener.heard, testing::ElementsAre("50", "0", "ktn002"));
    EXPECT_EQ(Profile().GetItemLevel("ktn001"), 2);
    EXPECT_EQ(Profile().GetItemLevel("ktn002"), 1);
    EXPECT_EQ(Profile().GetItemLevel("ktn003"), 0);
}

TEST_F(ProfileServiceTest, OnlyTheFirstUnlockMakesATutorialDue)
{
    EXPECT_EQ(Preferences::GetInt(Keys::SurikenTutorial), 0);
    EXPECT_EQ(Preferences::GetInt(Keys::BackgroundTutorial), 0);
    Profile().AddShuriken("srk016");
    Profile().AddShuriken("srk002");
    EXPECT_EQ(Preferences::GetInt(Keys::SurikenTutorial), 1);
    EXPECT_EQ(Preferences::GetString(Keys::FirstSurikentUnlocked), "srk016");

    Preferences::SetInt(Keys::QuestTutorial, 2);
    Profile().SetBestScore(500);
    EXPECT_EQ(Preferences::GetInt(Keys::QuestTutorial), 2);
}

TEST_F(ProfileServiceTest, IdsOfNoRowGiveWayToTheStartingItemsAtLoad)
{
    using Milestone = ProfileData::RewardMilestone;
    const int bag = Tables().CoinBags().back().Id;
    const std::string reward = Tables().EndGameRewards().front().ID;
    RestartWith([&](ProfileData& profile) {
        profile.Characters.push_back("chr999");
        profile.Shurikens.push_back("srk999");
        profile.Katanas.insert(profile.Katanas.begin(), "ktn999");
        profile.Backgrounds.push_back("bg999");
        profile.CurrentCharacter = "chr999";
        profile.CurrentShuriken = "srk999";
        profile.CurrentKatana = "ktn999";
        profile.ChosenBackground = "bg999";
        profile.ItemLevels = {{"srk999", 3}, {"srk001", 2}};
        // Two of the four stay, in their order: gold is accepted beside item ids, and chr004 has a
        // row.
        profile.ListRewardMilestone = {{"srk999", 1, 1, 10}, {"gold", 50, 2, 20}, {"chr004", 1, 1, 30}, {"", 5, 2, 40}};
        profile.EndGameRewardPool = {"nothing", reward};
        profile.ChosenEndGameReward = "nothing";
        profile.BagPool = {999, bag};
        profile.ChosenBag = 999;
        // These coins belong to the chosen bag, so they have to go when bag 999 does.
        profile.CoinRewards = {5, 6};
    });

    EXPECT_EQ(Profile().GetCurrentShuriken().Id, "srk001");
    EXPECT_EQ(Profile().CurrentCharacterId(), "chr001");
    EXPECT_EQ(Profile().CurrentKatanaId(), "ktn001");
    EXPECT_EQ(Profile().CurrentBackground(), "bg000");
    for (const char* gone : {"chr999", "srk999", "ktn999", "bg999"}) {
        EXPECT_FALSE(Profile().HasCharacter(gone) || Profile().HasShuriken(gone) || Profile().HasKatana(gone) ||
                     Profile().HasBackground(gone))
            << gone;
    }
    EXPECT_EQ(Profile().GetItemLevelRaw("srk999"), 0);
    EXPECT_EQ(Profile().GetItemLevel("srk001"), 2);
    EXPECT_THAT(Profile().ListRewardMilestoneData(),
                testing::ElementsAre(Milestone{"gold", 50, 2, 20}, Milestone{"chr004", 1, 1, 30}));
    EXPECT_THAT(Profile().GetChosenEndGameReward(), testing::IsEmpty());
    EXPECT_NE(Tables().GetEndGameRewardDataByID(Profile().GetRandomEndGameRewardFromPool()), nullptr);
    EXPECT_THAT(Profile().GetBagPool(), testing::ElementsAre(bag));
    EXPECT_EQ(Profile().GetChosenBagId(), -1);
    EXPECT_THAT(Profile().GetCoinRewards(), testing::IsEmpty());
}

TEST_F(ProfileServiceTest, AProfileThatOwnsShurikensButWearsNoneWearsTheStartingOneAtLoad)
{
    RestartWith([](ProfileData& profile) {
        // srk002 stands first, so the result shows that the starting shuriken is chosen, not the
        // first one owned.
        profile.Shurikens = {"srk002", "srk001"};
        profile.CurrentShuriken.reset();
    });
    EXPECT_EQ(Profile().GetCurrentShuriken().Id, "srk001");
}

TEST_F(ProfileServiceTest, CountersThatNoPlayReachesComeBackInRange)
{
    // The thresholds are indexed by kind, so the last index is also the highest kind. A bomb may
    // stand one rank above the last one in its table row.
    const int lastKinds = static_cast<int>(Tables().BlockConfig().ScoreToUnlockNewBlock.size()) - 1;
    const int lastBombRank = Tables().GetPowerUpDataByID("pw004")->Rank + 1;
    // Kinds unlocked, bomb rank, bomb level: as stored, and as the profile then has them.
    const std::array<std::array<int, 6>, 4> cases{{
        {-1000, -1, -5, 1, 1, 0},
        {0, 0, 3, 1, 1, 3},
        {1 << 30, 1 << 30, 2147483647, lastKinds, lastBombRank, 1 << 20},
        {2, 2, 4, 2, 2, 4},
    }};
    // In the first row the negative values rise to 1, 1 and 0. In the third the level 2147483647
    // comes back as 1 << 20, which is 1048576, and kinds and rank stop at the ends worked out
    // above.
    for (const auto& [kinds, rank, level, keptKinds, keptRank, keptLevel] : cases) {
        RestartWith([&](ProfileData& profile) {
            profile.BlockTypeUnlocked = kinds;
            profile.PowerUpRankSystemData.BombRank = rank;
            profile.PowerUpSystemData.BombLevel = level;
            // The count is raised by one after loading. Left at 2147483647 it would overflow, and
            // -5 would give -4, so both ends have to be corrected first.
            profile.NumGameStarted = level;
            profile.TypeJoystick = static_cast<JoystickType>(kinds);
        });
        Profile().AddNumGameStarted();
        EXPECT_EQ(Profile().BlockTypeUnlocked(), keptKinds);
        EXPECT_EQ(Profile().CurrentBombRank(), keptRank);
        EXPECT_EQ(Profile().GetCurrentLevelPowerUp("pw004"), keptLevel);
        EXPECT_GE(Tables().GetPriceUpgradePowerUp("pw004"), 0);
        EXPECT_GT(Profile().GetCurrentMultiplier(), 0.0f);
        EXPECT_GT(Profile().NumGameStarted(), 0);
        EXPECT_EQ(Profile().GetTypeJoystick(), kinds == 2 ? JoystickType::DRAG : JoystickType::BASIC);
    }
}

TEST_F(ProfileServiceTest, CountsAddedToAfterLoadingCannotOverflow)
{
    // This has to remain a compile-time constant, because the lambda below uses it without a
    // capture.
    constexpr int Largest = std::numeric_limits<int>::max();
    RestartWith([](ProfileData& profile) {
        profile.Stamina = Largest;
        profile.ListProgressQuest = {{.ID = "Easy01", .ProgressScore = Largest, .NumberGameToCompleteQuest = Largest}};
    });
    Profile().AddStaminaReward(5);
    Profile().UpdateQuestProgress("Easy01", 5);
    Profile().SetNumberGameToCompleteQuest();
    // Loading cuts each of these counts to 1 << 30, or 1073741824, which leaves later additions
    // room below 2147483647. The reward of 5 then gives 1073741829.
    EXPECT_EQ(Profile().CurrentStamina(), (1 << 30) + 5);
    EXPECT_EQ(Profile().GetProgressScoreByID("Easy01"), (1 << 30) + 5);
    EXPECT_EQ(Profile().GetGameToCompleteQuest("Easy01"), (1 << 30) + 1);
}

TEST_F(ProfileServiceTest, APowerUpClimbsThroughItsRanksAndOneBeyond)
{
    const data::PowerUp& bomb = *Tables().GetPowerUpDataByID("pw004");
    for (int rank = 1; rank <= bomb.Rank; ++rank) {
        // With two levels in the first rank and three in the second, the pairs would run (1,1),
        // (1,2), (2,1), (2,2), (2,3): the step after a full rank opens the next one at level 1.
        // Ranks count from 1, hence the index rank - 1.
        for (int level = 1; level <= bomb.LevelEachRank[rank - 1]; ++level) {
            Profile().UpgradePowerUp(bomb.Id, 0);
            ASSERT_EQ(std::pair(Profile().CurrentBombRank(), Profile().CurrentBombLevel()), std::pair(rank, level));
        }
    }
    // The first of these steps opens the rank beyond the table at level 1, and the other 49 raise
    // it to 50 without meeting a further rank.
    for (int i = 0; i < 50; ++i) {
        Profile().UpgradePowerUp(bomb.Id, 0);
    }
    EXPECT_EQ(Profile().CurrentBombRank(), bomb.Rank + 1);
    EXPECT_EQ(Profile().CurrentBombLevel(), 50);
}

TEST_F(ProfileServiceTest, EnemyKindsUnlockOneAtATime)
{
    const std::vector<int>& scores = Tables().BlockConfig().ScoreToUnlockNewBlock;
    const int last = static_cast<int>(scores.size()) - 1;
    EXPECT_EQ(Profile().GetIndexMilestone(), 0);
    // One kind is open from the start, so the next threshold is the one at index 2, and a score
    // one short of it unlocks nothing.
    EXPECT_FALSE(Profile().CheckAndUnlockNextBlockType(scores[2] - 1));
    for (int kind = 2; kind <= last; ++kind) {
        EXPECT_EQ(Profile().GetNextScoreToUnlockEnemey(), scores[kind]);
        EXPECT_TRUE(Profile().CheckAndUnlockNextBlockType(scores.back()));
        EXPECT_EQ(Profile().BlockTypeUnlocked(), kind);
    }
    EXPECT_TRUE(Profile().IsUnclockAll());
    EXPECT_FALSE(Profile().CheckAndUnlockNextBlockType(scores.back()));
    EXPECT_EQ(Profile().GetPrevScoreToUnlockEnemy(), scores[last - 1]);
    Profile().SetBestScore(scores.back() * 2 + 50);
    EXPECT_EQ(Profile().GetIndexMilestone(), last);
}

TEST_F(ProfileServiceTest, StaminaIsFullAfterOnePeriodForEachMissingPoint)
{
    const data::StaminaConfig& config = Tables().StaminaConfig();
    EXPECT_EQ(Profile().GetTimeFullStamina(), -1.0);
    // Time spent with full stamina must not count towards the refill that starts with the first
    // game.
    SkipHours(1.01);
    ASSERT_TRUE(Profile().CostStaminaPerGamePlay());
    // The half second is dropped. With a cost of 5 and a period of 360 seconds, 1800 - 100 would
    // leave 1700.
    Clock.Advance(100.5);
    EXPECT_EQ(Profile().GetTimeFullStamina(), config.CostPerGame * config.TimeGenerate - 100);
    ASSERT_TRUE(Profile().CostStaminaPerGamePlay());
    // The second game adds its points to the refill under way without restarting it: in the same
    // example 3600 - 100 leaves 3500.
    EXPECT_EQ(Profile().GetTimeFullStamina(), 2 * config.CostPerGame * config.TimeGenerate - 100);

    // Free stamina fills up to the capacity. A reward may go above it, and free stamina after that
    // neither adds nor takes anything away.
    Profile().AddStaminaFree(99);
    Profile().AddStaminaReward(5);
    Profile().AddStaminaFree(1);
    EXPECT_EQ(Profile().CurrentStamina(), config.MaxCapacity + 5);
}

TEST_F(ProfileServiceTest, TheDailyRewardAdvancesOnceForEachLaterDate)
{
    // The first check comes days after the profile was made, on 1 February.
    SkipHours(24 * 26);
    EXPECT_TRUE(Profile().CheckDailyReward());
    EXPECT_FALSE(Profile().CheckDailyReward());
    SkipHours(-24);
    EXPECT_FALSE(Profile().CheckDailyReward());
    SkipHours(24);

    const int days = static_cast<int>(Tables().DailyRewards().size());
    for (int day = 2; day <= days; ++day) {
        // The gap grows by a day each time, yet missed dates neither skip a reward nor start the
        // round again.
        SkipHours(24 * day);
        EXPECT_TRUE(Profile().CheckDailyReward());
        EXPECT_EQ(Profile().GetDayLogin(), day);
    }
    EXPECT_EQ(Profile().GetDailyRewardPool().front().Type, ProfileData::DailyRewardType::Available);

    SkipHours(24);
    EXPECT_TRUE(Profile().CheckDailyReward());
    EXPECT_EQ(Profile().GetDayLogin(), 1);
    // The new round replaced the rewards left uncollected in the last one, so collecting the first
    // leaves nothing available.
    Profile().ReceivedDailyReward(Tables().DailyRewards().front().ID);
    EXPECT_FALSE(Profile().HaveDailyRewardAvailable());
}

TEST_F(ProfileServiceTest, AStartWithTheClockYearsAheadHoldsNothingBackOnceItIsRight)
{
    constexpr double Years = 24.0 * 365 * 12;
    SkipHours(24 * 26);
    EXPECT_TRUE(Profile().CheckDailyReward());
    SkipHours(Years);
    EXPECT_TRUE(Profile().CheckDailyReward());
    // Spent under the wrong clock, so the refill starts twelve years ahead once the clock is put
    // back. It must then count from the present and take one game's refill time.
    ASSERT_TRUE(Profile().CostStaminaPerGamePlay());
    // Back to the right clock, a little later in the day: that login was today's, and the next day pays.
    SkipHours(-Years + 0.03);
    EXPECT_FALSE(Profile().CheckDailyReward());
    const data::StaminaConfig& stamina = Tables().StaminaConfig();
    EXPECT_EQ(Profile().GetTimeFullStamina(), stamina.CostPerGame * stamina.TimeGenerate);
    SkipHours(24);
    EXPECT_TRUE(Profile().CheckDailyReward());
    EXPECT_EQ(Profile().GetDayLogin(), 3);
}

TEST_F(ProfileServiceTest, EachFillingOfAPoolPaysItsExactShares)
{
    for (int filling = 0; filling < 2; ++filling) {
        int offers = 0;
        for (int i = 0; i < Tables().TotalGameOver(); ++i) {
            offers += Profile().IsShowEndGameReward() ? 1 : 0;
        }
        EXPECT_EQ(offers, Tables().TotalGameOverHaveReward());
    }

    std::vector<std::string> expected;
    for (const data::EndGameRewardData& reward : Tables().EndGameRewards()) {
        expected.insert(expected.end(), reward.Percent, reward.ID);
    }
    std::vector<std::string> drawn;
    while (drawn.size() < expected.size()) {
        drawn.push_back(Profile().GetRandomEndGameRewardFromPool());
        // Drawing also makes the reward the chosen one, and removal takes out a single copy of it,
        // so each filling comes out exactly once, in random order.
        Profile().RemoveFromEndGameRewardPool(Profile().GetChosenEndGameReward());
    }
    std::ranges::sort(drawn);
    std::ranges::sort(expected);
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(Profile().GetChosenEndGameReward(), "");
}

TEST_F(ProfileServiceTest, OneCoinBagIsOpenAtATime)
{
    const data::CoinBag& bag = Tables().CoinBags().at(1);
    Profile().CreateBagPool();
    EXPECT_EQ(Profile().GetBagPool().front(), bag.Id);
    Profile().ResetChoseBag();
    Profile().SetChosenBag(bag.Id);
    // Even the same bag is refused while one is open, which is why ResetChoseBag comes before the
    // first choice.
    EXPECT_THROW(Profile().SetChosenBag(bag.Id), InvalidOperation);
    EXPECT_THROW(Profile().RemoveRewardFromChosenBag(static_cast<int>(bag.CoinRewards.size())), InvalidOperation);
    Profile().RemoveRewardFromChosenBag(0);
    EXPECT_EQ(Profile().GetCoinRewards(), std::vector(bag.CoinRewards.begin() + 1, bag.CoinRewards.end()));
}

} // namespace
