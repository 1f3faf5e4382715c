/*
 * Checks the quest screen and the quest badge: claiming, skipping, the successor's card and the
 * flight of the coins. The fixture creates the first quest list, keeps its first id and opens the
 * menu, so that tests start with known quests. Tests change progress through the profile, work the
 * screen by its buttons and compare the coins, stamina and claimed state that result.
 */
#include "app/Screens.h"
#include "data/quests/QuestService.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/Controller.h"
#include "foundation/screens/SceneManager.h"
#include "hub/legacy/quests/QuestIcon.h"
#include "platform/Preferences.h"
#include "support/CoinFlights.h"
#include "support/GameTest.h"

namespace {

using foundation::SceneManager;
using platform::Preferences;
using testing::Contains;
namespace Keys = C::PlayerPrefKeys;
namespace Scenes = C::Scenes;

class QuestScreenTest : public GameTest {
protected:
    QuestScreenTest()
    {
        // The list must exist before its first id is read: at(0) throws on an empty one.
        G::QuestService().InstanceFirstQuestList();
        Id = Profile().GetAllQuestID().at(0);
        app::RegisterScreens();
        SceneManager::Scene(Scenes::TarnelMainMenu, true);
        WaitUntil(SceneManager::TopTakesInput);
    }

    const data::QuestData& First() const { return *G::QuestService().GetQuestDataByID(Id); }
    void ReachTarget() { Profile().UpdateQuestProgress(Id, First().TargetScore.at(0)); }

    void Open()
    {
        SceneManager::View(Scenes::Quest, false, false);
        Wait(1);
    }

    void Press(std::string_view name, int times = 1)
    {
        TapControl(name, times);
        Wait(1);
    }

    static std::string Top() { return SceneManager::StackNames().back(); }

    std::string Id;
};

TEST_F(QuestScreenTest, TheFirstClaimMustBeMadeAndPaysOnceForGood)
{
    ReachTarget();
    Preferences::SetInt(Keys::FirstQuestComplete, 1);
    Open();
    // The totals are worked out before the claim. Claim is then tapped twice, so a second payment
    // would show as one prize too many, and the restart shows that the sums were saved.
    const int coins = Profile().Coin() + First().Prize.at(0);
    const int stamina = Profile().CurrentStamina() + First().Stamina.at(0);
    Press("Close");
    Press("Skip");
    EXPECT_EQ(Top(), Scenes::Quest);

    Press("Claim", 2);
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains("Next quest in"));
    Press("Close");
    EXPECT_EQ(Top(), Scenes::TarnelMainMenu);
    Restart();
    EXPECT_EQ(Profile().Coin(), coins);
    EXPECT_EQ(Profile().CurrentStamina(), stamina);
    EXPECT_TRUE(Profile().IsClaimedQuestByID(Id));
}

TEST_F(QuestScreenTest, ASkippedQuestPaysNothingAndItsSuccessorTakesTheCard)
{
    const int coins = Profile().Coin();
    const std::string last = Profile().GetAllQuestID().back();
    Open();
    Press("Skip");
    Press("No");
    EXPECT_FALSE(Profile().IsClaimedQuestByID(last));
    Press("Skip");
    Press("Yes");
    EXPECT_TRUE(Profile().IsClaimedQuestByID(last));
    EXPECT_EQ(Profile().Coin(), coins);

    // Asks for the successor directly rather than waiting for it to fall due. Its text depends on
    // the quest's level, which picks the target score.
    const std::string next = G::QuestService().CreateNewQuest(last);
    Wait(1);
    const int target = G::QuestService().GetQuestDataByID(next)->TargetScore.at(Profile().GetLevelQuestByID(next));
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains(G::QuestService().GetQuestDataByID(next)->Describe(target)));
}

TEST_F(QuestScreenTest, TheBadgeShowsTheMostPressingNews)
{
    auto& icon = hub::legacy::QuestIcon::Build(engine::Object::Create("Menu"));
    const auto badge = [&] {
        // Init works out the badge anew, so it is called after each change of state.
        icon.Init();
        return icon.CurrentType();
    };
    Preferences::SetInt(Keys::QuestTutorial, 1);
    EXPECT_EQ(badge(), "lock");
    Preferences::SetInt(Keys::QuestTutorial, 2);
    EXPECT_EQ(badge(), "questavailabe");
    ReachTarget();
    EXPECT_EQ(badge(), "gift");
    Preferences::SetInt(Keys::NewQuest, 0);
    G::QuestService().ClaimQuest(Id);
    EXPECT_EQ(badge(), "wait");
}

} // namespace

TEST_F(QuestScreenTest, AClaimsCoinsFlyClearOfEveryWord)
{
    ReachTarget();
    Open();
    ASSERT_FALSE(First().Prize.empty());
    // Press would wait a second and miss part of the flight, so the control is tapped directly.
    TapControl("Claim");
    FlightWatch flight;
    ASSERT_TRUE(WaitUntil([&] { return !flight.Look(SceneManager::Top()->GetObject()); }, 6.0f));
    // The wait also ends if no coin ever took off; a count above zero rules that out.
    EXPECT_GT(flight.seen, 0);
    EXPECT_EQ(flight.onWords, 0);
}
