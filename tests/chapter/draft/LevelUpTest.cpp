/*
 * Exercises the way from experience to an opened draft: RunXp turns gains into levels, and the
 * scheduler decides when the pending level-ups may open a draft. The fixture counts the
 * scheduler's telegraphs and drafts, and steers it through two flags. Most timing comes from
 * frames or seconds that the tests let pass between a level-up and the check of those counts.
 */
#include "battle/blocks/BlockKinds.h"
#include "chapter/LevelData.h"
#include "chapter/draft/LevelUpDraftScheduler.h"
#include "chapter/draft/LevelXpConfig.h"
#include "chapter/draft/RunXp.h"
#include "chapter/draft/SkillConfig.h"
#include "support/GameBattleTest.h"

namespace {

using namespace chapter;

// The scheduler's callbacks read Blocked and Ended through this at each call, so a test can flip
// them while the scheduler is running.
class LevelUpTest : public GameBattleTest {
protected:
    LevelUpTest()
    {
        Scheduler.OnTelegraph.Subscribe(&Scheduler, [this] { ++Telegraphs; });
        Scheduler.OnOpenDraft.Subscribe(&Scheduler, [this] { ++Drafts; });
        Scheduler.Run(Run);
    }

    bool Blocked = false;
    bool Ended = false;
    int Telegraphs = 0;
    int Drafts = 0;
    LevelUpDraftScheduler Scheduler{Field,
                                    engine::Object::Create("Character"),
                                    SkillConfig(),
                                    {.isBlocked = [this] { return Blocked; }, .isEnded = [this] { return Ended; }}};
    // Declared after the scheduler and therefore destroyed before it, so the group never outlives
    // what was started in it.
    engine::TaskGroup Run;
};

TEST_F(LevelUpTest, OneGainCanRaiseSeveralLevels)
{
    // A gain of 14 pays 5 and 8 and leaves 1 of the next 12. Another 23 makes 24, which pays 12
    // twice, because the last entry repeats once the list is used up. The negative gain raises no
    // event at all, and OnChanged comes once, after the level-ups.
    const LevelXpConfig config{.XpPerLevel = {5, 8, 12}};
    RunXp xp(&config);
    std::string events;
    xp.OnLevelUp.Subscribe(&Scheduler, [&] { events += "up "; });
    xp.OnChanged.Subscribe(&Scheduler, [&] { events += "changed"; });
    xp.AddXp(-3);
    xp.AddXp(14);
    EXPECT_EQ(events, "up up changed");
    EXPECT_FLOAT_EQ(xp.Progress(), 1.0f / 12);
    xp.AddXp(23);
    EXPECT_EQ(xp.Level(), 5);

    // A threshold of zero stops levelling instead of looping for ever or dividing by zero in
    // Progress, and the level already reached survives the new configuration.
    const LevelXpConfig capped{.XpPerLevel = {0}};
    xp.Configure(&capped);
    xp.AddXp(100);
    EXPECT_EQ(xp.Level(), 5);
    EXPECT_EQ(xp.Progress(), 0.0f);
}

TEST_F(LevelUpTest, TheShippedRewardsNameRealEnemies)
{
    for (const BlockXpReward& reward : LevelData::Xp().BlockXpRewards) {
        EXPECT_THAT(battle::BlockKinds(),
                    testing::Contains(testing::Field(&battle::BlockKind::Name, reward.BlockType)));
        // Asking by name also exposes a block type listed twice with different rewards, since the
        // lookup can only match one of them.
        EXPECT_EQ(LevelData::Xp().GetXpForBlock(reward.BlockType), reward.Xp);
    }
    EXPECT_EQ(LevelData::Xp().GetXpForBlock(""), LevelData::Xp().DefaultBlockXp);
}

TEST_F(LevelUpTest, AChainIsTelegraphedOnceAndEndsWithTheRun)
{
    Scheduler.NotifyLevelUp();
    Scheduler.NotifyLevelUp();
    Scheduler.NotifyLevelUp();
    Frames(5);
    EXPECT_EQ(Drafts, 1);

    // The pick is what lowers the pending count. Closing the draft with level-ups still pending
    // then opens the next one in the same chain, without a second telegraph.
    Scheduler.ConsumePick();
    Scheduler.NotifyDraftChainDone();
    Frames(5);
    EXPECT_EQ(Drafts, 2);
    EXPECT_EQ(Telegraphs, 1);

    Scheduler.NotifyDraftChainDone();
    Ended = true;
    Scheduler.NotifyLevelUp();
    Frames(5);
    EXPECT_EQ(Drafts, 2);
    // Three level-ups less one pick leave two; the one reported after the end is not added.
    EXPECT_EQ(Scheduler.Pending(), 2);
}

TEST_F(LevelUpTest, WaitsForShurikensToLand)
{
    Stand(Kind::Onigiri, {-4, 0});
    // The second throw is the same shuriken, back from its pool.
    for (int round = 0; round < 2; ++round) {
        battle::Ball& ball = Throw({0, 0}, {0, 1}, {.speed = 1});
        // Registration belongs to one throw, so the reused shuriken is registered again in the
        // second round.
        Scheduler.RegisterBall(ball);
        Scheduler.NotifyLevelUp();
        Wait(1);
        EXPECT_EQ(Drafts, round);
        ball.Destroy();
        Frames(2);
        EXPECT_EQ(Drafts, round + 1);
        // Nothing consumed the pick or ended the chain, so without this the first round's level-up
        // would carry over into the second.
        Scheduler.ClearPending();
    }
}

// The blocked five seconds do not count: 3 + 2.9 is 5.9 seconds and still too early, and 0.2 more
// passes the six.
TEST_F(LevelUpTest, ANearEnemyDelaysItForSixUnblockedSeconds)
{
    Stand(Kind::Onigiri, {2, 0});
    Scheduler.NotifyLevelUp();
    Wait(3);
    Blocked = true;
    Wait(5);
    Blocked = false;
    Wait(2.9f);
    EXPECT_EQ(Drafts, 0);
    Wait(0.2f);
    EXPECT_EQ(Drafts, 1);
}

} // namespace
