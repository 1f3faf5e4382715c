/*
 * Checks how the score of a run meets the profile's multiplier and the upper limit, and how the
 * survive countdown reports its seconds. A score is built on a bare canvas and follows the field,
 * so a block has to be added to the field before it is killed for its points to count.
 */
#include "classic/run/Score.h"

#include "battle/blocks/BlockPool.h"
#include "classic/run/SurviveTimeItem.h"
#include "data/profile/ProfileService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "kit/Kit.h"
#include "support/GameBattleTest.h"

namespace {

class ClassicRunTest : public GameBattleTest {
protected:
    engine::Object& Hud = kit::ScreenCanvas(engine::Object::Create("Hud")).GetObject();
};

TEST_F(ClassicRunTest, ARestoredScoreIsNotMultipliedAgain)
{
    data::ProfileService& profile = G::ProfileService();
    // The call does the work: it unlocks one type each time and returns false once none is left,
    // which gives the highest multiplier.
    while (profile.CheckAndUnlockNextBlockType(1000000)) {
    }
    const float multiplier = profile.GetCurrentMultiplier();
    ASSERT_GT(multiplier, 1.0f);
    classic::Score& score = classic::Score::Build(Hud, Field);
    score.Init(1000, false);

    battle::Block& block = Arena.PoolOf(data::BlockType::Onigiri).Spawn();
    block.Init(engine::Vec2{}, 1, 2);
    Field.Add(block);
    // With one point of health, the single damage below is enough to kill.
    block.Health().Init(1, 1, true);
    block.Health().ApplyDamage(1);
    Frames(2);

    // With a multiplier of 3 the kill should give about 1006, while multiplying the restored 1000
    // again would give over 3000.
    EXPECT_NEAR(score.Current(), 1000.0f + 2.0f * multiplier, multiplier);
    EXPECT_GT(score.Current(), 1000);
    EXPECT_EQ(profile.BestScore(), score.Current());
}

TEST_F(ClassicRunTest, TheHighestScoreStaysThereWhenTheMultiplierRises)
{
    data::ProfileService& profile = G::ProfileService();
    classic::Score& score = classic::Score::Build(Hud, Field);
    // The score starts at the limit and the multiplier rises only afterwards, so neither the rise
    // nor the kill may move it.
    score.Init(C::GameConfig::MostScore, true);
    while (profile.CheckAndUnlockNextBlockType(1000000)) {
    }
    ASSERT_GT(profile.GetCurrentMultiplier(), 2.0f);

    battle::Block& block = Arena.PoolOf(data::BlockType::Onigiri).Spawn();
    block.Init(engine::Vec2{}, 1, 2);
    Field.Add(block);
    block.Health().Init(1, 1, true);
    block.Health().ApplyDamage(1);
    Frames(2);

    EXPECT_EQ(score.Current(), C::GameConfig::MostScore);
    EXPECT_EQ(profile.BestScore(), C::GameConfig::MostScore);
}

TEST_F(ClassicRunTest, ASurviveCountdownReportsEverySecondAndThenHides)
{
    constexpr int Target = 90;
    classic::SurviveTimeItem& row = classic::SurviveTimeItem::Build(Hud);
    int reports = 0;
    row.OnUpdate.Subscribe(&row, [&reports] { ++reports; });
    row.Init("Easy1", Target);
    // At 60 frames a second this is 92 seconds, two more than the countdown needs, which leaves
    // time for the row to hide.
    Frames(60 * (Target + 2));

    EXPECT_GE(reports, Target);
    // One report beyond the 90 is accepted, but not a report in every frame.
    EXPECT_LE(reports, Target + 1);
    EXPECT_FALSE(row.IsActive());
}

} // namespace
