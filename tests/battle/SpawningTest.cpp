/*
 * Tests how enemies enter the arena and how their coins are paid. The fixture gives the ring a
 * score it can set by hand and puts each spawned block on the field, so a test can drive the ring
 * by time or by score and then count what arrived. The coin tests follow a payment through three
 * places: the level's own count, the player's profile and the counter on screen, which catches up
 * when the flying coins land. The last tests cover restored blocks, a restored countdown and a
 * flight of zero length.
 */
#include "battle/coins/Coin.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "battle/spawning/IScore.h"
#include "battle/spawning/Spawner.h"
#include "common/CoinPanel.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/ui/Text.h"
#include "foundation/G.h"
#include "foundation/utils/BezierJump.h"
#include "foundation/utils/StringHelper.h"
#include "foundation/widgets/XText.h"
#include "support/BattleTest.h"

using namespace battle;
using namespace engine;

namespace {

// A score the tests set by hand. The value is stored before the event is raised, so a listener
// that asks for Current() already gets the new score.
struct FakeScore final : IScore {
    int Current() const override { return value; }
    void Set(int score)
    {
        value = score;
        OnScoreChange.Raise();
    }

    int value = 0;
};

class SpawningTest : public BattleTest {
protected:
    SpawningTest()
    {
        // The ring gets its score before any test calls Init. Without the subscription below,
        // spawned blocks would not be added to the field here and the counts would miss them.
        Ring.SetScore(Score);
        Ring.OnSpawnBlock.Subscribe(&Arena, [this](Block& block) { Field.Add(block); });
    }

    FakeScore Score;
    BlockSpawnerHolder& Ring = Arena.Ring();
};

TEST_F(SpawningTest, TheRingCountsWavesOnlyBetweenItsSetUpAndAPause)
{
    // Being active is not enough: until Init has run, no turn is counted.
    Ring.SetActiveAll(true);
    Wait(1.0f);
    EXPECT_EQ(Ring.GetTurnCountBlockSpawner(), 0);

    Ring.Init({});
    Wait(0.5f);
    EXPECT_EQ(Ring.CurrentWaveId(), 1);
    ASSERT_TRUE(WaitUntil([&] { return Ring.CurrentWaveId() == 3; }, 20.0f));
    EXPECT_GT(Field.CountBlocks(), 0);

    // The pause must outlast the SetActiveAll(true) that follows it, so the wave stays at 3 for
    // ten more seconds.
    Ring.SetActiveAllInParade(false);
    Ring.SetActiveAll(true);
    Wait(10.0f);
    EXPECT_EQ(Ring.CurrentWaveId(), 3);
}

TEST_F(SpawningTest, TheFirstWaveComesEarlyAndEachTurnsBlocksBelongToIt)
{
    // The first wave is due after a twentieth of the interval and the second a full interval
    // later. With an interval of 10 s that is 0.5 s and 10.5 s, and the waits below stop 0.05 s
    // before and after each of these moments.
    const float interval = Tables().Timeline().LevelRanges.front().TimeToNextWave;
    std::vector<int> waves;
    Ring.OnNewWave.Subscribe(&Arena, [&](int wave) { waves.push_back(wave); });
    // Relies on a wave being announced before its blocks spawn, as back() needs an entry to read.
    Ring.OnSpawnBlock.Subscribe(&Arena, [&](const Block& block) { EXPECT_EQ(block.WaveId(), waves.back()); });
    Ring.Init({});
    EXPECT_TRUE(waves.empty()) << "the count's own reset is not a wave";

    Wait(0.05f * interval - 0.05f);
    EXPECT_TRUE(waves.empty());
    Wait(0.1f);
    EXPECT_EQ(waves, std::vector{1});
    Wait(interval - 0.1f);
    EXPECT_EQ(waves, std::vector{1});
    Wait(0.1f);
    EXPECT_EQ(waves, (std::vector{1, 2}));
}

TEST_F(SpawningTest, InOrderSpawnsGoRoundTheSidesAndUseEveryPointOfASideOnce)
{
    Ring.Init({});
    // First point and one past the last for each side, in the order the ring visits them: 12, 7,
    // 12 and 7 points, 38 together.
    constexpr std::array<std::pair<int, int>, 4> Sides{{{0, 12}, {12, 19}, {19, 31}, {31, 38}}};
    // Finds the index of a point by its exact position. A point that is not on the ring gives -1,
    // which fails the lower bound below.
    const auto indexOf = [&](const Object& point) {
        for (int i = 0; i < Ring.SpawnPointTotal(); ++i) {
            if (Ring.SpawnPositionAt(i) == point.Position()) {
                return i;
            }
        }
        return -1;
    };
    std::vector<int> top;
    // Seven rounds use up the top side; the eighth must still find a point there.
    for (int round = 0; round < 8; ++round) {
        for (const auto& [first, end] : Sides) {
            const int point = indexOf(Ring.TransformParentSequence());
            ASSERT_GE(point, first);
            ASSERT_LT(point, end);
            if (first == 12) {
                top.push_back(point);
            }
        }
    }
    // The seven picks may come in any order, so they are sorted before they are compared. The
    // eighth is left out, as it has to repeat a point.
    std::vector<int> firstSeven(top.begin(), top.begin() + 7);
    std::ranges::sort(firstSeven);
    EXPECT_EQ(firstSeven, (std::vector{12, 13, 14, 15, 16, 17, 18}));
}

TEST_F(SpawningTest, ABlockFromTheRingHasItsKindsSize)
{
    Ring.Init({});
    Block& captain = Ring.SpawnBlock(Kind::CaptainSushi, 5, 10, true);
    EXPECT_EQ(captain.Position(), Ring.SpawnPositionAt(5));
    Frames(2);
    EXPECT_NEAR(captain.GetObject().Scale().x, 1.3f, 0.001f);
}

TEST_F(SpawningTest, TheScoreUnlocksAKindAndSendsOneIn)
{
    Ring.Init({});
    // One point below the threshold nothing may come. At 110 the block is there without any wait,
    // so it has to be spawned while the score event is being raised.
    Score.Set(109);
    EXPECT_EQ(Field.CountBlocks(), 0);
    Score.Set(110);
    ASSERT_EQ(Field.CountBlocks(), 1);
    EXPECT_EQ(Field.GetAllBlocks().front()->BlockType(), Kind::NegikiriSakura);
}

TEST_F(SpawningTest, ACarrierPaysOnlyWhenKilledAndItsCoinsFlyOff)
{
    Coin& coins = Arena.Coins();
    coins.InitForLevel();
    const int before = G::ProfileService().Coin();
    Block& killed = Stand(Kind::Tamago, {0, 4});
    Block& cleared = Stand(Kind::Tamago, {0, -4});
    coins.AddCoinEffectToBlock(killed);
    coins.AddCoinEffectToBlock(cleared);
    // Read while the block still carries its coins, since the kill below ends that life.
    const int amount = killed.Coin->Amount;

    // The kill takes all ten hit points, whereas RemoveAll takes the other carrier off without a
    // kill. The totals below must therefore hold one amount, not two.
    killed.Health().ApplyDamage(10);
    Field.RemoveAll();
    Wait(0.4f);
    EXPECT_EQ(coins.Current(), amount);
    EXPECT_EQ(G::ProfileService().Coin(), before + amount);
    // One flying effect for each coin paid, so the number in flight equals the amount.
    EXPECT_EQ(Effects.Count(Effect::Type::COLLECT_COIN), amount);
    Wait(2.0f);
    EXPECT_EQ(Effects.Count(Effect::Type::COLLECT_COIN), 0);
}

TEST_F(SpawningTest, EveryKillPaysInASpecialAttackAndNoneBeforeTheTutorialIsDone)
{
    Coin& coins = Arena.Coins();
    const int kakigori = Tables().BlockConfig().DropCointAmountPerMonster.at(Block::ConfigIndex(Kind::Kakigori));

    // Step 7 lets coins be paid and step 6 does not. Both halves set the step before they call
    // Init.
    Profile().SetTutorialStep(7);
    coins.Init();
    coins.UseSpecialAttack(true);
    Block& plain = Stand(Kind::Kakigori, {0, 4});
    // With its own coin taken away, the block can pay only through the special attack.
    plain.Coin.reset();
    plain.Health().ApplyDamage(100);
    Wait(0.4f);
    EXPECT_EQ(coins.Current(), kakigori);

    Profile().SetTutorialStep(6);
    coins.Init();
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(Stand(Kind::Onigiri, {0, 4}).Coin);
    }
    Block& carrier = Stand(Kind::Tamago, {0, 4});
    // Even a carrier marked by hand pays nothing at this step.
    coins.AddCoinEffectToBlock(carrier);
    carrier.Health().ApplyDamage(100);
    Wait(0.4f);
    EXPECT_EQ(coins.Current(), 0);
}

TEST_F(SpawningTest, ARewardBoxHitIsThePlayersAtOnceAndTheCountersOnArrival)
{
    Object& counter = Object::Create("Counter");
    auto& panel = counter.Add<common::CoinPanel>(counter.Add<foundation::XText>(counter.Add<ui::Text>()));
    Coin& coins = Arena.Coins();
    coins.CoinPanel = panel;
    Profile().SetTutorialStep(7);
    coins.Init();
    const int perHit = Tables().RewardBoxConfig().CoinPerHit;
    const int before = Profile().Coin();
    const std::string shown = counter.Get<foundation::XText>().Value();

    Object& box = Object::Create("Box");
    box.SetPosition({0, -6});
    coins.InitCoinEffectRewardBox(box);
    // No time has passed since the hit, so both totals must change inside the call. The text
    // follows when the coins land: after half a second it still shows the old number.
    EXPECT_EQ(coins.Current(), perHit);
    EXPECT_EQ(Profile().Coin(), before + perHit);
    Wait(0.5f);
    EXPECT_EQ(counter.Get<foundation::XText>().Value(), shown);
    ASSERT_TRUE(WaitUntil([&] { return Effects.Count(Effect::Type::COLLECT_COIN) == 0; }, 5.0f));
    EXPECT_EQ(counter.Get<foundation::XText>().Value(), foundation::StringHelper::Grouped(before + perHit));
}

TEST_F(SpawningTest, TheCounterEndsAtTheProfilesCoinsWhateverTheOrderOfFlightsPaysAndRedraws)
{
    // What the run does around its counter: a kill whose coins are paid and then fly, a reward-box hit that is paid
    // at once, a revive paid for out of the profile that redraws the counter, and a redraw alone.
    enum class Step { Kill, Credited, BoxHit, PaidRevive, Redraw, Landed };
    using enum Step;
    // Each list is one order of events, replayed from the same balance. Together they place the
    // paid revive before the kill, between kill and credit, during the flight and after the
    // landing.
    const std::vector<std::vector<Step>> orders = {
        {Kill, Credited, PaidRevive, Landed},
        {Kill, PaidRevive, Credited, Landed},
        {Kill, Credited, Landed, PaidRevive},
        {PaidRevive, Kill, Credited, Landed},
        {Kill, Credited, Redraw, PaidRevive, Redraw, Landed},
        {BoxHit, PaidRevive, BoxHit, Redraw, Landed},
        {Kill, Credited, PaidRevive, Kill, Credited, Redraw, Landed, PaidRevive},
    };
    constexpr int Price = 200;
    Object& counter = Object::Create("Counter");
    auto& text = counter.Add<foundation::XText>(counter.Add<ui::Text>());
    auto& panel = counter.Add<common::CoinPanel>(text);
    Coin& coins = Arena.Coins();
    coins.CoinPanel = panel;
    Profile().SetTutorialStep(7);
    // The counter groups its digits with commas, and stoi would stop at the first one: "1,234"
    // would read as 1.
    const auto shown = [&] { return std::stoi(foundation::StringHelper::ReplaceAll(text.Value(), ",", "")); };

    for (std::size_t i = 0; i < orders.size(); ++i) {
        SCOPED_TRACE(fmt::format("order {}", i + 1));
        // Brings the balance back to 700 whatever the last order left, as the added amount may be
        // negative. No order has more than two revives, so 700 covers the 400 they cost.
        Profile().AddCoin(700 - Profile().Coin());
        coins.Init();
        for (const Step step : orders[i]) {
            switch (step) {
            case Kill: {
                Block& carrier = Stand(Kind::Onigiri, {2, 4});
                coins.AddCoinEffectToBlock(carrier);
                carrier.Health().ApplyDamage(100);
                break;
            }
            case Credited:
                // Long enough for the kill to be paid into the profile; the landing is a step of
                // its own.
                Wait(0.35f);
                break;
            case BoxHit:
                coins.InitCoinEffectRewardBox(Arena.GetObject());
                break;
            case PaidRevive:
                Profile().ConsumeCoin(Price);
                coins.RefreshData();
                break;
            case Redraw:
                coins.RefreshData();
                break;
            case Landed:
                ASSERT_TRUE(WaitUntil([&] { return Effects.Count(Effect::Type::COLLECT_COIN) == 0; }, 5.0f));
                break;
            }
            // While coins fly the counter may lag behind the profile, but it must not promise more
            // than the player has. After the last step the two must agree.
            EXPECT_LE(shown(), Profile().Coin());
        }
        EXPECT_EQ(shown(), Profile().Coin());
    }
}

TEST_F(SpawningTest, AScoreBeyondTheTimelineStillHasARange)
{
    Ring.Init({});
    const data::Timeline& timeline = Tables().Timeline();
    // Offsets past the last range: the first score beyond it, both sides of a full loop length,
    // and one far out. A listener that throws while looking up its range would fail the
    // expectation.
    for (const int beyond : {1, timeline.EndLoopAt, timeline.EndLoopAt + 1, 1'000'000}) {
        EXPECT_NO_THROW(Score.Set(timeline.LevelRanges.back().EndAt + beyond));
    }
}

TEST_F(SpawningTest, SavedBlocksComeBackAsTheyWere)
{
    Ring.Init({});
    Ring.LoadData({{.Type = Kind::Tamago, .Health = 17, .WaveId = 4, .Position = Vec2{2, 5}, .HasCoin = true}});
    ASSERT_EQ(Field.CountBlocks(), 1);
    const Block& block = *Field.GetAllBlocks().front();
    // Health 17 and wave 4 differ from the values a fresh block would be likely to get, so they
    // show that the saved record was used.
    EXPECT_LT(Distance(block.Position(), {2, 5}), 1e-4f);
    EXPECT_EQ(block.Health().Current(), 17);
    EXPECT_EQ(block.WaveId(), 4);
    EXPECT_TRUE(block.Coin);
}

TEST_F(SpawningTest, ACountdownRestoredAtZeroIsDue)
{
    // Derives from the spawner to reach its protected countdown and turn count. A countdown of
    // zero has to mean that a turn is due, and five frames must give exactly one turn: neither
    // none nor one per frame.
    struct Restored final : Spawner<Block> {
        Restored() { _cooldownInSeconds = 0.0f; }
        int Turns() const { return _turnCount; }
    };
    auto& spawner = Arena.GetObject().Add<Restored>();
    spawner.SetActive(true);
    Frames(5);
    EXPECT_EQ(spawner.Turns(), 1);
}

TEST_F(SpawningTest, AFlightOfNoLengthEnds)
{
    auto& jump = Object::Create("Coin").Add<foundation::BezierJump>();
    int ends = 0;
    jump.OnComplete.Subscribe(&Arena, [&] { ++ends; });
    // Start, middle and end coincide, so the path has no length to travel. The jump must still
    // report its end, and do so once, or whoever waits for the landing would wait on.
    jump.Jump({1, 1}, {1, 1}, {1, 1});
    Frames(3);
    EXPECT_EQ(ends, 1);
}

} // namespace
