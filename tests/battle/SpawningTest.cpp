#include "battle/coins/Coin.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "battle/spawning/IScore.h"
#include "data/profile/ProfileService.h"
#include "foundation/G.h"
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

} // namespace
