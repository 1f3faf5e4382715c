/*
 * Checks the older main menu: with the redirect on it hands over to the current menu, and with it
 * off its own buttons, hints, offers and daily calendar run. Tests that open the menu prepare the
 * preferences and the profile first, then read the scene stack, the visible texts and the
 * reachable controls. The redirect is a static switch shared by the tests, so the fixture turns it
 * back on when a test ends.
 */
#include "hub/legacy/menu/MainMenu.h"
#include "app/Screens.h"
#include "data/quests/QuestService.h"
#include "data/saves/GameDataService.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/Controller.h"
#include "foundation/screens/SceneManager.h"
#include "hub/legacy/menu/GiftIcon.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"

namespace {

using foundation::SceneManager;
using hub::legacy::MainMenu;
using platform::Preferences;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
namespace Keys = C::PlayerPrefKeys;
namespace Scenes = C::Scenes;

constexpr std::array DojoTutorials{Keys::KatanaTutorial, Keys::SurikenTutorial, Keys::CharacterTutorial,
                                   Keys::PowerUpTutorial, Keys::BackgroundTutorial};

class MainMenuTest : public GameTest {
protected:
    MainMenuTest() { app::RegisterScreens(); }
    // RedirectToTarnel outlives the fixture. Left off by OpenOlder, it would change what the next
    // test in the same process opens.
    ~MainMenuTest() override { MainMenu::RedirectToTarnel = true; }

    /// The menu's own behaviour, which the game never reaches.
    void OpenOlder(foundation::DataPtr data = nullptr)
    {
        MainMenu::RedirectToTarnel = false;
        Open(std::move(data));
    }

    void Open(foundation::DataPtr data = nullptr)
    {
        SceneManager::Scene(Scenes::MainMenu, true, std::move(data));
        // A failed ASSERT returns from this helper alone: the test's body goes on, and its checks
        // run against whatever is on screen.
        ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput));
        Wait(1);
    }

    // Marks the five dojo lessons as done. A lesson left at 1 keeps the menu to its Dojo button,
    // so tests that need other buttons call this before opening it.
    static void KnowTheDojo()
    {
        for (const char* key : DojoTutorials) {
            Preferences::SetInt(key, 2);
        }
    }

    void Press(std::string_view name)
    {
        TapControl(name);
        ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput));
        Wait(1);
    }

    static std::vector<std::string> Reachable()
    {
        std::vector<std::string> names;
        for (const auto& control : engine::ui::ReachableControls()) {
            names.push_back(control.name);
        }
        return names;
    }

    static std::string Top() { return SceneManager::StackNames().back(); }
};

TEST_F(MainMenuTest, ShownInTheGameItOnlyOpensTheCurrentMenuAndStillClearsTheRun)
{
    // Gives the clearing something to remove, so the HasSaved check below cannot pass by default.
    G::GameDataService().GetGameData().HasSaved = true;
    const auto data = std::make_shared<MainMenu::MainMenuData>();
    data->NeedClearGameData = true;
    Open(data);
    Wait(6);
    // No daily calendar, no hints: nothing behind the redirect runs.
    EXPECT_THAT(SceneManager::StackNames(), ElementsAre(Scenes::MainMenu, Scenes::TarnelMainMenu));
    EXPECT_FALSE(G::GameDataService().HasSaved());
    EXPECT_FALSE(Profile().HaveDailyRewardAvailable());
}

TEST_F(MainMenuTest, APendingDojoLessonLeavesOnlyTheDojoToTap)
{
    Preferences::SetInt(Keys::PowerUpTutorial, 1);
    OpenOlder();
    EXPECT_EQ(Top(), Scenes::MainMenu);
    EXPECT_THAT(Reachable(), ElementsAre("Dojo"));
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains("New gear is waiting in the dojo!"));
    // With a lesson pending the back key must leave the menu as it is, whereas otherwise it opens
    // the Exit question.
    SceneManager::Top()->OnKeyBack();
    Wait(1);
    EXPECT_EQ(Top(), Scenes::MainMenu);
    Press("Dojo");
    EXPECT_EQ(Top(), Scenes::Dojo);
}

TEST_F(MainMenuTest, TheButtonsStillWorkAfterAFullScreenViewCloses)
{
    KnowTheDojo();
    OpenOlder();
    // A new day opens the calendar by itself.
    EXPECT_EQ(Top(), Scenes::DailyReward);
    Press("Close");
    EXPECT_EQ(Top(), Scenes::MainMenu);
    // Each round covers the menu with a full screen, returns, and then opens Setting to show that
    // the menu's buttons respond again. Setting is closed before the next round, which needs the
    // menu on top.
    for (const auto& [button, screen] :
         {std::pair{"Shop", Scenes::Shop}, std::pair{"PLAY", Scenes::ChapterSelect}, std::pair{"Dojo", Scenes::Dojo}}) {
        Press(button);
        EXPECT_EQ(Top(), screen);
        SceneManager::Top()->OnKeyBack();
        ASSERT_TRUE(WaitUntil([] { return Top() == Scenes::MainMenu && SceneManager::TopTakesInput(); }));
        Wait(1);
        Press("Setting");
        EXPECT_EQ(Top(), Scenes::Setting) << "after " << screen;
        SceneManager::Close(false);
        Wait(1);
    }
}

TEST_F(MainMenuTest, QuestsUnlockAfterTheirHintAndThenOpen)
{
    KnowTheDojo();
    Preferences::SetInt(Keys::QuestTutorial, 0);
    OpenOlder();
    SceneManager::Close(false, Scenes::DailyReward);
    Wait(1);
    Press("Quest");
    EXPECT_EQ(Top(), Scenes::MainMenu);
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains("to open quests"));

    // 0 keeps the quests locked behind a text, 1 makes the hint due, and 2 means that it has been
    // given. The trip to the shop brings the menu up again with 1 stored, and the wait ends once
    // the game itself has written 2.
    Preferences::SetInt(Keys::QuestTutorial, 1);
    Press("Shop");
    SceneManager::Top()->OnKeyBack();
    ASSERT_TRUE(WaitUntil([] { return Preferences::GetInt(Keys::QuestTutorial) == 2; }, 3));
    EXPECT_FALSE(Profile().GetAllQuestID().empty());
    Wait(1);
    Press("Quest");
    EXPECT_EQ(Top(), Scenes::Quest);
}

TEST_F(MainMenuTest, AnOldPlayerIsCompensatedForTheMilestonesOnce)
{
    KnowTheDojo();
    Preferences::SetInt(Keys::IsCompensateOldUser, 1);
    Profile().SetTutorialStep(7);
    Profile().SetBestScore(800);
    OpenOlder();
    EXPECT_EQ(Top(), Scenes::RewardMilestone);
    EXPECT_EQ(Preferences::GetInt(Keys::IsCompensateOldUser), 2);
    EXPECT_TRUE(Profile().IsUnlockKatana());
    // 800 points have passed the unlocks at 110, 320 and 720; the screen grants what the sets list.
    const auto& sets = Tables().RewardMilestone().MilestoneData;
    for (std::size_t set = 0; set < 3; ++set) {
        for (const std::string& id : sets.at(set).RewardId) {
            // A reward id may be gold or belong to any of four collections, and the set does not
            // say which, so all of them are asked.
            EXPECT_TRUE(id == "gold" || Profile().HasShuriken(id) || Profile().HasKatana(id) ||
                        Profile().HasCharacter(id) || Profile().HasBackground(id))
                << id;
        }
    }
    EXPECT_TRUE(Profile().HasShuriken("srk016"));

    const int coins = Profile().Coin();
    SceneManager::Close(false);
    Wait(1);
    // Open is enough here, as the redirect is still off from OpenOlder. With the preference at 2,
    // neither the screen nor the coins may come a second time.
    Open();
    EXPECT_NE(Top(), Scenes::RewardMilestone);
    EXPECT_EQ(Profile().Coin(), coins);
}

TEST_F(MainMenuTest, TheEndOfRunOfferWaitsOnTheMenuUntilItsTimeRunsOut)
{
    KnowTheDojo();
    // Ten seconds are left from now. Opening takes at least one of them, so 9 or fewer remain at
    // the first check, and the further Wait(10) carries the clock past the end.
    Profile().SetRemainEndGameRewardTime(10);
    Profile().SetStartTimeEndGameReward(engine::DateTime::Now());
    OpenOlder();
    SceneManager::Close(false, Scenes::DailyReward);
    Wait(1);
    EXPECT_THAT(Reachable(), Contains("EndGameReward"));
    EXPECT_LE(Profile().RemainEndGameRewardTime(), 9);
    Wait(10);
    EXPECT_THAT(Reachable(), testing::Not(Contains("EndGameReward")));
    EXPECT_EQ(Profile().RemainEndGameRewardTime(), 0);
}

TEST_F(MainMenuTest, ARefundOfRetiredItemsIsToldAtEveryOpening)
{
    KnowTheDojo();
    RestartWith([](data::ProfileData& profile) { profile.Characters.push_back("chr008"); });
    app::RegisterScreens();
    const std::string refund = std::to_string(Tables().TotalCoinBack());
    // A refund of 0 would leave nothing to tell and make the text check below meaningless.
    ASSERT_NE(refund, "0");
    for (int opening = 0; opening < 2; ++opening) {
        OpenOlder();
        EXPECT_THAT(SceneManager::StackNames(), Contains(Scenes::WarningRemoveDojo));
        EXPECT_THAT(engine::ui::VisibleTexts(), Contains(refund));
        SceneManager::Close(false, Scenes::WarningRemoveDojo);
        Wait(1);
    }
}

TEST_F(MainMenuTest, TheBackKeyAsksBeforeQuitting)
{
    KnowTheDojo();
    OpenOlder();
    SceneManager::Close(false, Scenes::DailyReward);
    Wait(1);
    SceneManager::Top()->OnKeyBack();
    Wait(1);
    EXPECT_EQ(Top(), Scenes::Exit);
    Press("No");
    EXPECT_EQ(Top(), Scenes::MainMenu);
}

TEST_F(MainMenuTest, TheGiftBadgeWaitsOutThePauseAfterTheLastVideo)
{
    auto& badge = hub::legacy::GiftIcon::Build(engine::Object::Create("Menu"));
    Profile().SetRewardAdsAmount(0);
    Profile().SetTimeEndCountDownWatchAds(engine::DateTime::Now() + engine::TimeSpan::FromSeconds(10));
    // Init runs once. The change from wait to gift, and the refill from 0 to 5, must come from the
    // badge's own updating when the 10 seconds are over.
    badge.Init();
    EXPECT_EQ(badge.CurrentType(), "wait");
    EXPECT_EQ(Profile().CurrentRewardAdsAmount(), 0);
    Wait(11);
    EXPECT_EQ(badge.CurrentType(), "gift");
    EXPECT_EQ(Profile().CurrentRewardAdsAmount(), 5);
}

TEST_F(MainMenuTest, TheEnemyStripTellsOfTheRoundThatTheBestScoreIsIn)
{
    KnowTheDojo();
    Preferences::SetInt(Keys::QuestTutorial, 2);
    // A second-round marker is the first-round score plus 6800: 720 becomes 7520, 1490 becomes
    // 8290 and 3200 becomes 10000.
    struct Case {
        int best;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    // Past 6800 points the markers count the next round, and the first round's scores are gone.
    const std::vector<Case> cases{{500, {"320", "720"}, {"7520-Lv.2"}},
                                  {9000, {"7520-Lv.2", "8290-Lv.2", "10000-Lv.2"}, {"1490", "3200", "6,800"}}};
    for (const Case& at : cases) {
        Profile().SetBestScore(at.best);
        // The call itself does the unlocking, so the body is empty; it repeats until nothing more
        // is unlocked at this score.
        while (Profile().CheckAndUnlockNextBlockType(at.best)) {
        }
        Preferences::SetInt(Keys::IsBreakHighscore, 1);
        OpenOlder();
        SceneManager::Close(false, Scenes::DailyReward);
        Wait(1);
        const std::vector<std::string> texts = engine::ui::VisibleTexts();
        EXPECT_THAT(texts, IsSupersetOf(at.shown)) << at.best;
        for (const std::string& text : at.hidden) {
            EXPECT_THAT(texts, testing::Not(Contains(text))) << at.best;
        }
    }
}

} // namespace
