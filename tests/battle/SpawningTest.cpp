#include "battle/coins/Coin.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "battle/spawning/IScore.h"
#include "battle/spawning/Spawner.h"
#include "data/profile/ProfileService.h"
#include "foundation/G.h"
#include "foundation/utils/BezierJump.h"
#include "support/BattleTest.h"

using namespace battle;
using namespace engine;

namespace {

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
        Ring.SetScore(Score);
        Ring.OnSpawnBlock.Subscribe(&Arena, [this](Block& block) { Field.Add(block); });
    }

    FakeScore Score;
    BlockSpawnerHolder& Ring = Arena.Ring();
};

TEST_F(SpawningTest, TheRingCountsWavesOnlyBetweenItsSetUpAndAPause)
{
    Ring.SetActiveAll(true);
    Wait(1.0f);
    EXPECT_EQ(Ring.GetTurnCountBlockSpawner(), 0);

    Ring.Init({});
    Wait(0.5f);
    EXPECT_EQ(Ring.CurrentWaveId(), 1);
    ASSERT_TRUE(WaitUntil([&] { return Ring.CurrentWaveId() == 3; }, 20.0f));
    EXPECT_GT(Field.CountBlocks(), 0);

    Ring.SetActiveAllInParade(false);
    Ring.SetActiveAll(true);
    Wait(10.0f);
    EXPECT_EQ(Ring.CurrentWaveId(), 3);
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
    const int amount = killed.Coin->Amount;

    killed.Health().ApplyDamage(10);
    Field.RemoveAll();
    Wait(0.4f);
    EXPECT_EQ(coins.Current(), amount);
    EXPECT_EQ(G::ProfileService().Coin(), before + amount);
    EXPECT_EQ(Effects.Count(Effect::Type::COLLECT_COIN), amount);
    Wait(2.0f);
    EXPECT_EQ(Effects.Count(Effect::Type::COLLECT_COIN), 0);
}

TEST_F(SpawningTest, AScoreBeyondTheTimelineStillHasARange)
{
    Ring.Init({});
    const data::Timeline& timeline = Tables().Timeline();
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
    EXPECT_LT(Distance(block.Position(), {2, 5}), 1e-4f);
    EXPECT_EQ(block.Health().Current(), 17);
    EXPECT_EQ(block.WaveId(), 4);
    EXPECT_TRUE(block.Coin);
}

TEST_F(SpawningTest, ACountdownRestoredAtZeroIsDue)
{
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
    jump.Jump({1, 1}, {1, 1}, {1, 1});
    Frames(3);
    EXPECT_EQ(ends, 1);
}

} // namespace
