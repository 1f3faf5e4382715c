/*
 * Checks how stamina refills with time, at one point for every 300 seconds, both while the player
 * is away and while the screen is open. Each test empties the stamina, backdates the last count
 * and builds the manager, which settles the time passed at once.
 */
#include "classic/progress/StaminaManager.h"

#include "classic/progress/PreventCheatTime.h"
#include "engine/ui/Query.h"
#include "kit/Kit.h"
#include "support/GameTest.h"

namespace {

using engine::ui::VisibleTexts;
using testing::Contains;

class StaminaManagerTest : public GameTest {
protected:
    void ShowEmptySince(double seconds)
    {
        Profile().AddStaminaReward(-Profile().CurrentStamina());
        Profile().SetTimePreviousCountStamina(engine::DateTime::Now().AddSeconds(-seconds));
        classic::StaminaManager::Build(kit::ScreenCanvas(engine::Object::Create("Screen")));
        Frames();
    }
};

TEST_F(StaminaManagerTest, CatchesUpWithTheTimeAway)
{
    // 1000 seconds hold three full steps of 300 and leave 100, so the next point is 200 seconds
    // away, shown as 03:20.
    ShowEmptySince(1000);
    EXPECT_EQ(Profile().CurrentStamina(), 3);
    EXPECT_THAT(VisibleTexts(), Contains("03:20"));
}

TEST_F(StaminaManagerTest, CountsDownToTheNextPoint)
{
    ShowEmptySince(298);
    EXPECT_EQ(Profile().CurrentStamina(), 0);
    Wait(2.5f);
    EXPECT_EQ(Profile().CurrentStamina(), 1);
    EXPECT_THAT(VisibleTexts(), Contains("05:00"));
}

TEST_F(StaminaManagerTest, AClockThatWentBackEarnsNothing)
{
    // A negative age puts the last count in the future. It has to be pulled back to now, or the
    // player would wait until the clock caught up.
    ShowEmptySince(-5000);
    EXPECT_EQ(Profile().CurrentStamina(), 0);
    EXPECT_LE(Profile().TimePreviousCountStamina(), engine::DateTime::Now());
}

TEST_F(StaminaManagerTest, OnlyTheTrueLengthOfAPauseCounts)
{
    ShowEmptySince(250);
    engine::Object::Create("Guard").Add<classic::PreventCheatTime>();
    Engine->SetPaused(true);
    Clock.Advance(60);
    // Only the 60 seconds count: 250 + 60 = 310 gives one point. With the skipped hour included
    // there would be enough time for 13.
    SkipHours(1);
    Engine->SetPaused(false);
    EXPECT_TRUE(classic::PreventCheatTime::Instance()->IsUserCheatTime());
    EXPECT_EQ(Profile().CurrentStamina(), 1);
}

} // namespace
