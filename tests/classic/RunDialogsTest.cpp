#include "app/Screens.h"
#include "classic/dialogs/GameOver.h"
#include "classic/dialogs/OneMoreChance.h"
#include "classic/dialogs/Pause.h"
#include "classic/dialogs/Rating.h"
#include "classic/dialogs/UnlockEnemy.h"
#include "data/quests/QuestService.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"

namespace {

using namespace classic;
using foundation::SceneManager;
namespace Scenes = C::Scenes;

class RunDialogsTest : public GameTest {
protected:
    RunDialogsTest()
    {
        app::RegisterScreens();
        SceneManager::Scene(Scenes::TarnelWavePanel, true);
        Settle();
    }

    void Settle()
    {
        Frames(2);
        ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput));
    }

    void Open(std::string_view name, foundation::DataPtr data = nullptr)
    {
        SceneManager::View(name, false, true, std::move(data));
        Settle();
    }

    void Press(std::string_view name)
    {
        const auto control = engine::ui::FindControl(name);
        ASSERT_TRUE(control) << name;
        Tap(control->point);
        Wait(1);
    }

    int Outcomes = 0;

    static std::string Top() { return SceneManager::StackNames().back(); }
};

TEST_F(RunDialogsTest, EveryUnlockPositionIsAnnouncedAndTheNoticeClosesItself)
{
    for (int position = 0; position <= std::ssize(C::GameConfig::BlockOrder); ++position) {
        const auto data = std::make_shared<UnlockEnemy::Data>();
        data->BlockType = position;
        Open(Scenes::UnlockEnemy, data);
        EXPECT_EQ(Top(), Scenes::UnlockEnemy);
        Wait(3.5f);
        EXPECT_EQ(Top(), Scenes::TarnelWavePanel);
    }
}

TEST_F(RunDialogsTest, PauseStaysOpenForHomeAndHelpAndClosesOnResume)
{
    const auto data = std::make_shared<Pause::Data>();
    data->Score = 42;
    Open(Scenes::Pause, data);
    SceneManager::Top()->As<Pause>().OnResume = [this] { ++Outcomes; };
    Press("Home");
    Press("Help");
    EXPECT_EQ(Top(), Scenes::HowTo);
    EXPECT_EQ(platform::Preferences::GetInt(C::PlayerPrefKeys::HelpTutorial), 1);
    Press("Close");
    Press("Resume");
    EXPECT_EQ(Outcomes, 1);
    EXPECT_EQ(Top(), Scenes::TarnelWavePanel);
}

TEST_F(RunDialogsTest, OneMoreChanceIsSoldOnlyAfterItsWaitAndAtItsFullPrice)
{
    G::QuestService().InstanceFirstQuestList();
    platform::Preferences::SetInt(C::PlayerPrefKeys::QuestTutorial, 2);
    const int price = 180 + 20 * Profile().GetCurrentBlockTypeUnlocked();
    Profile().AddCoin(price - 1 - Profile().Coin());
    Open(Scenes::OMCPopup, std::make_shared<OneMoreChance::Data>());
    SceneManager::Top()->As<OneMoreChance>().OnPayCoin = [this] { ++Outcomes; };
    EXPECT_FALSE(engine::ui::FindControl("Pay"));
    Wait(C::GameConfig::OMCTimer);
    Press("Pay");
    EXPECT_EQ(Top(), Scenes::TarnelNotEnoughGold);
    SceneManager::Close(false);
    Settle();
    Profile().AddCoin(1);
    Press("Pay");
    EXPECT_EQ(Outcomes, 1);
    EXPECT_EQ(Profile().Coin(), 0);
    EXPECT_EQ(Top(), Scenes::TarnelWavePanel);
}

TEST_F(RunDialogsTest, GameOverOpensTheBoxesThenCountsTheScoreAndLeadsHomeThroughTheRating)
{
    int score = 0;
    for (const char* id : {"gold", "srk016", "chr002", "gold"}) {
        Profile().AddRewardMilestone({id, 30, 1, score += 10});
    }
    Profile().AddPlayTime(C::GameConfig::GamesCompletedShowRating);
    const auto data = std::make_shared<GameOver::Data>();
    data->Score = 95;
    data->IsBreakBestScore = true;
    Open(Scenes::OverPopup, data);
    SceneManager::Top()->As<GameOver>().OnReturnHome = [this] { ++Outcomes; };
    Wait(8);
    ASSERT_EQ(Top(), Scenes::RewardMilestone);
    for (const char* control : {"Box1", "Box2", "Box3", "Box4", "Continue"}) {
        Press(control);
    }
    Wait(3);
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Contains("95"));
    Press("Home");
    Wait(1);
    ASSERT_EQ(Top(), Scenes::Rating);
    EXPECT_EQ(Outcomes, 0);
    SceneManager::Top()->As<Rating>().OnNotNow();
    EXPECT_TRUE(WaitUntil([] { return SceneManager::CurrentSceneName() == Scenes::LoadingContent; }));
    EXPECT_EQ(Outcomes, 1);
}

} // namespace
