/*
 * Opens the daily reward screen with a profile prepared beforehand, taps a day, then checks what
 * was paid and how the payment flew across the screen. Each test first restarts the game with an
 * edited profile and only then calls the fixture's opening helper, so the screen is built from
 * that profile.
 */
#include "app/Screens.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/Controller.h"
#include "foundation/screens/SceneManager.h"
#include "support/CoinFlights.h"
#include "support/GameTest.h"

namespace {

using foundation::SceneManager;
using testing::Contains;

class DailyRewardTest : public GameTest {
protected:
    /// The daily reward over the main menu, taking input and settled.
    void OpenOverTheMenu()
    {
        app::RegisterScreens();
        SceneManager::Scene(C::Scenes::TarnelMainMenu, true);
        // A fatal assertion here leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput));
        SceneManager::View(C::Scenes::DailyReward, false, true);
        ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput));
        Wait(0.5f);
    }
};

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
        ASSERT_NO_FATAL_FAILURE(OpenOverTheMenu());
        EXPECT_THAT(engine::ui::VisibleTexts(), Contains(std::to_string(test.coins)));

        // Read after the screen has opened, so only what the tap pays is counted: with 3 kinds
        // unlocked the balance must grow by exactly 75.
        const int before = Profile().Coin();
        Tap(engine::ui::FindControl("day001").value().point);
        Wait(0.5f);
        EXPECT_EQ(Profile().Coin(), before + test.coins);
    }
}

} // namespace

TEST_F(DailyRewardTest, CoinsAndBoltsFlyClearOfEveryWord)
{
    // The first day pays coins into the far corner, the second stamina into the near one.
    std::vector<std::string> days;
    // The ids are copied before the restart, so the profile edit below needs nothing from the
    // tables.
    for (const data::DailyRewardData& day : Tables().DailyRewards()) {
        days.push_back(day.ID);
    }
    RestartWith([&](data::ProfileData& profile) {
        profile.DayLogin = 2;
        profile.LoginTime = engine::DateTime::Now();
        profile.DailyRewardPool.clear();
        for (const std::string& day : days) {
            profile.DailyRewardPool.push_back({day, data::ProfileData::DailyRewardType::Available});
        }
    });
    ASSERT_NO_FATAL_FAILURE(OpenOverTheMenu());
    for (const char* day : {"day001", "day002"}) {
        SCOPED_TRACE(day);
        Tap(engine::ui::FindControl(day).value().point);
        // A new watch for each day keeps the first day's counts out of the second's.
        FlightWatch flight;
        ASSERT_TRUE(WaitUntil([&] { return !flight.Look(SceneManager::Top()->GetObject()); }, 6.0f));
        // Without this check a reward that launched nothing would pass, since no flight also means
        // none over words.
        EXPECT_GT(flight.seen, 0);
        EXPECT_EQ(flight.onWords, 0);
    }
}
