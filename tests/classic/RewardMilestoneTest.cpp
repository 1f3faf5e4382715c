#include "classic/tutorial/RewardMilestone.h"

#include "app/Screens.h"
#include "data/profile/ProfileService.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"

namespace {

using engine::ui::VisibleTexts;
using foundation::SceneManager;
using testing::Contains;

class RewardMilestoneTest : public GameTest {
protected:
    void Open(bool compensation)
    {
        app::RegisterScreens();
        SceneManager::Scene(C::Scenes::TarnelWavePanel, true);
        Wait(2);
        const auto data = std::make_shared<classic::RewardMilestone::Data>();
        data->IsCompensateOldUser = compensation;
        SceneManager::View(C::Scenes::RewardMilestone, false, false, data);
        Wait(4);
    }

    void OpenBox(int number)
    {
        const auto box = engine::ui::FindControl(fmt::format("Box{}", number));
        ASSERT_TRUE(box) << number;
        Tap(box->point);
        Wait(1);
    }

    void TouchGround()
    {
        Tap(engine::ui::FindControl("Continue").value().point);
        Wait(4);
    }

    static bool IsOpen() { return SceneManager::StackNames().back() == C::Scenes::RewardMilestone; }
};

TEST_F(RewardMilestoneTest, SixRewardsTakeTwoRoundsAndEachIsPaidOnce)
{
    int score = 0;
    for (const char* id : {"gold", "srk016", "unknown", "chr002", "gold", "gold"}) {
        Profile().AddRewardMilestone({id, 30, 1, score += 10});
    }
    const int coins = Profile().Coin();
    Open(false);
    for (int box = 1; box <= 5; ++box) {
        TouchGround();
        OpenBox(box);
    }
    EXPECT_EQ(Profile().Coin(), coins + 60);
    EXPECT_TRUE(Profile().HasCharacter("chr002"));
    EXPECT_THAT(VisibleTexts(), Contains("Tap to continue"));

    TouchGround();
    EXPECT_FALSE(engine::ui::FindControl("Box2"));
    OpenBox(1);
    TouchGround();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Profile().Coin(), coins + 90);
    EXPECT_EQ(Profile().CurrentShurikenId(), "srk016");
}

TEST_F(RewardMilestoneTest, CompensationIsNoLongerPendingOncePaid)
{
    Profile().AddRewardMilestone({"gold", 30, 2, 10});
    Profile().AddRewardMilestone({"gold", 12, 2, 20});
    const int coins = Profile().Coin();
    Open(true);
    EXPECT_THAT(VisibleTexts(), Contains(" Gold x 42"));
    Restart();
    EXPECT_EQ(Profile().Coin(), coins + 42);
    EXPECT_TRUE(Profile().ListRewardMilestoneData().empty());
}

TEST_F(RewardMilestoneTest, TheTutorialShurikenIsEquippedEvenIfTheScreenIsNeverLeft)
{
    Profile().AddRewardMilestone({"gold", 30, 1, 6});
    Profile().AddRewardMilestone({"srk016", 0, 1, 12});
    Open(false);
    OpenBox(2);
    Restart();
    EXPECT_EQ(Profile().CurrentShurikenId(), "srk016");
    EXPECT_EQ(platform::Preferences::GetInt(C::PlayerPrefKeys::SurikenTutorial), 2);
    EXPECT_EQ(Profile().ListRewardMilestoneData().size(), 1);
}

} // namespace
