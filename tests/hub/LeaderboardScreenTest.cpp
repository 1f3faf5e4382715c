/*
 * Drives the leaderboard screen to the list around the player and checks which rows it shows. Each
 * test gives the game a board with 120 rivals, opens the menu, then the leaderboard, waits for the
 * global list and taps Local. The first fixture prepares its board in the constructor; the second
 * test restarts the game for each board it tries.
 */
#include "app/Screens.h"
#include "engine/core/Json.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "services/leaderboard/GameCenterManager.h"
#include "support/GameTest.h"

namespace {

using foundation::SceneManager;
using testing::Contains;
using testing::Not;
namespace Scenes = C::Scenes;

class LeaderboardScreenTest : public GameTest {
protected:
    LeaderboardScreenTest()
    {
        // Rivals score the even numbers from 1000 down to 762, so an odd player score cannot tie.
        // With 901, the 50 rivals from 1000 to 902 stand above, which makes rank 51.
        engine::Json board;
        for (int i = 0; i < 120; ++i) {
            board.Add(engine::Json::Object{{"id", std::to_string(i)}, {"name", "Rival"}, {"score", 1000 - 2 * i}});
        }
        PutFile("leaderboard.json", board.Dump());
        // Rank 51, in the middle of the list around the player.
        G::GameCenterManager().PostScoreToLeaderboard(901);
        app::RegisterScreens();
        SceneManager::Scene(Scenes::TarnelMainMenu, true);
        WaitUntil(SceneManager::TopTakesInput);
    }
};

TEST_F(LeaderboardScreenTest, TheListAroundThePlayerIsWholeWhenWorldPagesArriveMeanwhile)
{
    services::GameCenterManager& games = G::GameCenterManager();
    SceneManager::View(Scenes::Leaderboard, false, true);
    ASSERT_TRUE(WaitUntil([&] { return games.IsLoadingGlobalDone; }));
    Wait(0.5f);
    EXPECT_THAT(engine::ui::VisibleTexts(), Not(Contains("You")));

    Tap(engine::ui::FindControl("Local").value().point);
    // The world's further pages come in while the player's list is loading.
    games.IsLoadingGlobalMoreDone = true;
    Wait(2);
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains("You"));
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains("#51"));
}

/// A board of 120 rivals with the player at `place`, counted from 0.
std::string boardWithPlayerAt(int place)
{
    // The player scores one more than the rival of the same index: at place 10 that is 981,
    // between 982 and 980, so the rank is place + 1, here 11.
    engine::Json board;
    for (int i = 0; i < 120; ++i) {
        if (i == place) {
            board.Add(engine::Json::Object{{"id", "local"}, {"name", "You"}, {"score", 1001 - 2 * i}});
        }
        board.Add(engine::Json::Object{{"id", std::to_string(i)}, {"name", "Rival"}, {"score", 1000 - 2 * i}});
    }
    return board.Dump();
}

using LeaderboardNearMeTest = GameTest;

TEST_F(LeaderboardNearMeTest, TheListAroundThePlayerOpensWithThePlayerInView)
{
    // Place 10 is rank 11 and opens 3 rows higher, at #8. Place 119 is rank 120 of 121, where 6
    // rows stand above it, so #114 comes first.
    struct Case {
        int place;
        const char* firstShown;
        const char* justAbove;
    };
    // The list holds 25 rows, of which 7 are in view: the player stays 3 rows from the top, or 6 near its end.
    for (const Case& test : {Case{119, "#114", "#113"}, Case{10, "#8", "#7"}, Case{2, "#1", ""}}) {
        SCOPED_TRACE(test.place);
        Restart([&] { PutFile("leaderboard.json", boardWithPlayerAt(test.place)); });
        app::RegisterScreens();
        SceneManager::Scene(Scenes::TarnelMainMenu, true);
        ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput));
        SceneManager::View(Scenes::Leaderboard, false, true);
        ASSERT_TRUE(WaitUntil([] { return G::GameCenterManager().IsLoadingGlobalDone; }));
        Wait(0.5f);
        Tap(engine::ui::FindControl("Local").value().point);
        Wait(2);
        const std::vector<std::string> texts = engine::ui::VisibleTexts();
        EXPECT_THAT(texts, Contains("You"));
        // Contains matches a whole text, so "#1" is not satisfied by "#11".
        EXPECT_THAT(texts, Contains(test.firstShown));
        EXPECT_THAT(texts, Not(Contains(test.justAbove)));
    }
}

} // namespace
