/*
 * Feeds scores to the milestone bar of a run and checks which rewards land in the profile and
 * which set of milestones is in force. The best score stored in the profile selects the set when a
 * run starts, so tests set it before they build the bar.
 */
#include "classic/progress/RewardMilestoneManager.h"

#include "kit/Kit.h"
#include "support/GameTest.h"

namespace {

using Reward = data::ProfileData::RewardMilestone;
using testing::ElementsAre;

class RewardMilestoneManagerTest : public GameTest {
protected:
    // The starting index is handed over before Init, which sets the bar up from it. An index below
    // the set counts as 0.
    static classic::RewardMilestoneManager& StartRun(int index = 0)
    {
        auto& bar = classic::RewardMilestoneManager::Build(kit::ScreenCanvas(engine::Object::Create("Run")));
        bar.UpdateIndexMilestoneFromGameData(index);
        bar.Init();
        return bar;
    }
};

TEST_F(RewardMilestoneManagerTest, TheBestScoreChoosesTheSet)
{
    // The end of a set belongs to the next one: a best score of 109 still aims at 110, while 110
    // already aims at 320.
    for (const auto& [best, end] : {std::pair{0, 110}, {109, 110}, {110, 320}, {3200, 6800}, {20400, 27200}}) {
        Profile().SetBestScore(best);
        StartRun();
        EXPECT_EQ(Profile().CurrentMilestonScore(), end) << best;
    }
}

TEST_F(RewardMilestoneManagerTest, AChangeAwardsOneMilestoneAndAnItemOnlyOnce)
{
    auto& first = StartRun();
    first.OnScoreChanged(24);
    first.OnScoreChanged(60);
    EXPECT_EQ(Profile().ListRewardMilestoneData().size(), 1u);
    // The score of 60 was already past the milestone at 50, but that change had awarded an earlier
    // one. The next change, by a single point, brings the one at 50.
    first.OnScoreChanged(61);
    EXPECT_EQ(Profile().ListRewardMilestoneData().back(), (Reward{"srk002", 1, 1, 50}));

    // The player owns srk002 by now, so the same milestone pays 20 gold instead.
    StartRun(1).OnScoreChanged(50);
    EXPECT_EQ(Profile().ListRewardMilestoneData().back(), (Reward{"gold", 20, 2, 50}));
}

TEST_F(RewardMilestoneManagerTest, AnIndexBeyondTheSetWaitsForItsEndAndThenTheNextSetBegins)
{
    EXPECT_EQ(StartRun(-3).IndexCurrentMilestone(), 0);
    // Index 9 lies past the last milestone, so 109 awards nothing and only the end of the set at
    // 110 pays. The bar then starts over at index 0 of the set that ends at 320.
    auto& bar = StartRun(9);
    bar.OnScoreChanged(109);
    bar.OnScoreChanged(110);
    EXPECT_THAT(Profile().ListRewardMilestoneData(), ElementsAre(Reward{"ktn002", 1, 1, 110}));
    EXPECT_EQ(bar.IndexCurrentMilestone(), 0);
    EXPECT_EQ(Profile().CurrentMilestonScore(), 320);
}

TEST_F(RewardMilestoneManagerTest, TheRepeatingSetPaysCoinsAtEvenSteps)
{
    Profile().SetBestScore(7000);
    auto& bar = StartRun();
    bar.OnScoreChanged(3399);
    bar.OnScoreChanged(3400);
    EXPECT_THAT(Profile().ListRewardMilestoneData(), ElementsAre(testing::FieldsAre("gold", testing::Gt(0), 2, 3400)));
}

} // namespace
