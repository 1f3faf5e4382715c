/*
 * Drives the parade spawner through small scripts and through the shipped tree, and checks the
 * ring's parade state, the blocks on the field and the status of the tree. A script goes into the
 * tree, the spawner's Init starts it, and blocks that the ring spawns reach the field through the
 * fixture's subscription. The tables are loaded only by the tests that need them, and that must
 * happen before Init.
 */
#include "battle/spawning/BlockSpawnerHolder.h"
#include "battle/spawning/IScore.h"
#include "classic/parade/BehaviourTreeRunner.h"
#include "classic/parade/EventSpawner.h"
#include "data/saves/GameDataService.h"
#include "support/GameBattleTest.h"

using namespace classic;

namespace {

struct FixedScore final : battle::IScore {
    int Current() const override { return value; }

    int value = 0;
};

class ParadeTest : public GameBattleTest {
protected:
    ParadeTest()
    {
        Ring.OnSpawnBlock.Subscribe(&Arena, [this](battle::Block& block) { Field.Add(block); });
        Ring.Init({});
        G::GameDataService().GetGameData().GameMode = data::GameModeABTesting::Parade;
    }

    /// With the ring's own spawners off.
    void Play(std::string_view script)
    {
        Ring.SetActiveAll(false);
        Tree.Load(script);
        Events.Init();
    }

    // The order of these members matters: Events is built from Ring and Score, and Tree comes out
    // of Events.
    FixedScore Score;
    battle::BlockSpawnerHolder& Ring = Arena.Ring();
    EventSpawner& Events = engine::Object::Create("Events").Add<EventSpawner>(Ring, Score);
    BehaviourTreeRunner& Tree = Events.TreeRunner();
};

TEST_F(ParadeTest, TheShippedTreeHoldsTheRingForEachParadeAndStandsStillInAPause)
{
    Await(Tables().InitGameModeParade());
    Ring.Init({});
    Events.Init();
    for (const int score : {0, 500}) {
        Score.value = score;
        ASSERT_TRUE(WaitUntil([&] { return Ring.IsInParade(); }, 90.0f));
        Events.OnPause();
        // The parade ends 10 to 20 seconds after the resume, so a clock that ran on through these
        // 25 seconds would have finished it.
        Wait(25.0f);
        EXPECT_TRUE(Ring.IsInParade());
        Events.OnResume();
        Wait(10.0f);
        EXPECT_TRUE(Ring.IsInParade());
        ASSERT_TRUE(WaitUntil([&] { return !Ring.IsInParade(); }, 10.0f));
        Ring.ClearAllEnemies();
    }
}

TEST_F(ParadeTest, AParadeThatIsPassedOverGrowsMoreLikelyAndAnUnknownOneIsTheFirstLevel)
{
    Await(Tables().InitGameModeParade());
    Play("PauseTimeLine\nSpawnParade A B C");
    Wait(0.1f);
    std::size_t enemies = 0;
    for (const auto& point : Tables().ParadeEnemies().front().ListEnemiesInPoint) {
        enemies += point.ListEnemiesInfo.size();
    }
    // None of the three names is in the tables, so the blocks are those of the first table entry,
    // summed over its points.
    EXPECT_EQ(Field.CountBlocks(), static_cast<int>(enemies));
    using testing::_;
    using testing::Pair;
    // One draw among three names leaves the drawn one at weight 1 and the two passed over at 2.
    // The draw is random, so the names are left open.
    EXPECT_THAT(Events.RandomParadeListWeight, testing::UnorderedElementsAre(Pair(_, 1), Pair(_, 2), Pair(_, 2)));

    Events.OnGameOver();
    Events.Init();
    EXPECT_FALSE(Ring.IsInParade());
}

TEST_F(ParadeTest, AFileSpawnsAtItsIntervalAndCountsAsOneWave)
{
    Play("Spawn 15 0 2 1");
    Wait(0.5f);
    EXPECT_EQ(Field.CountBlocks(), 1);
    Wait(1.0f);
    EXPECT_EQ(Field.CountBlocks(), 2);
    EXPECT_EQ(Tree.Status(), TaskStatus::Running);
    Wait(1.0f);
    EXPECT_EQ(Tree.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Ring.GetTurnCountBlockSpawner(), 1);
}

TEST_F(ParadeTest, NoWavePassesWithoutLevelsOrInAnotherVariant)
{
    // The parade tables are not loaded here, so the task succeeds without a wave and the count
    // checked at the end stays 0.
    Play("SpawnParade Pincer");
    Wait(0.5f);
    EXPECT_EQ(Tree.Status(), TaskStatus::Succeeded);

    G::GameDataService().GetGameData().GameMode = data::GameModeABTesting::Default;
    Play("Spawn 15 0 2 1");
    Events.OnResume();
    Wait(0.5f);
    EXPECT_EQ(Ring.GetTurnCountBlockSpawner(), 0);
}

TEST_F(ParadeTest, AFaultyScriptIsRefused)
{
    // An unknown word, too few arguments, and a line indented below a task that takes no children.
    for (const char* script : {"Dance", "Spawn 1 2", "WaitDone\n  WaitDone"}) {
        EXPECT_THROW(Tree.Load(script), engine::InvalidOperation) << script;
    }
}

} // namespace
