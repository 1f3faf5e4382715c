#include "app/Screens.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "support/GameTest.h"

namespace {

using foundation::SceneManager;
using testing::Contains;

using DailyRewardTest = GameTest;

TEST_F(DailyRewardTest, ACoinDayPaysMoreForEveryKindOfEnemyUnlocked)
{
    struct Case {
        int kinds;
        int coins;
    };
    // The first day's coins by kinds unlocked: 50, 60, 75, 100, 125, 150.
    for (const Case& test : {Case{1, 50}, Case{3, 75}, Case{6, 150}}) {
        SCOPED_TRACE(test.kinds);
        RestartWith([&](data::ProfileData& profile) {
            profile.BlockTypeUnlocked = test.kinds;
            profile.DayLogin = 0;
            profile.DailyRewardPool.clear();
        });
        app::RegisterScreens();
        SceneManager::Scene(C::Scenes::TarnelMainMenu, true);
        ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput));
        SceneManager::View(C::Scenes::DailyReward, false, true);
        ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput));
        Wait(0.5f);
        EXPECT_THAT(engine::ui::VisibleTexts(), Contains(std::to_string(test.coins)));

        const int before = Profile().Coin();
        Tap(engine::ui::FindControl("day001").value().point);
        Wait(0.5f);
        EXPECT_EQ(Profile().Coin(), before + test.coins);
    }
}

} // namespace
