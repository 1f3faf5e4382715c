/*
 * Checks the notice shown when a quest is completed: its queue, its waiting behind a dialog, and
 * the camera's blur. The fixture opens the menu, and Complete brings a quest to its target and
 * returns the text that its notice should carry. Tests then let time pass and read the texts and
 * the scene stack.
 */
#include "app/Screens.h"
#include "data/quests/QuestService.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/Controller.h"
#include "foundation/screens/SceneManager.h"
#include "support/GameTest.h"

namespace {

using foundation::SceneManager;
using testing::Contains;
using testing::ElementsAre;
namespace Scenes = C::Scenes;

class QuestNoticeTest : public GameTest {
protected:
    QuestNoticeTest()
    {
        app::RegisterScreens();
        SceneManager::Scene(Scenes::TarnelMainMenu, true);
        WaitUntil(SceneManager::TopTakesInput);
    }

    /// Gives the text of its notice.
    static std::string Complete(const std::string& id)
    {
        // Puts the quest on the profile, then reports its first target score in full, which
        // completes it in one step. The id must be a known one, as the lookup is dereferenced at
        // once.
        Profile().UpdateNewQuest(id, "");
        const data::QuestData& quest = *G::QuestService().GetQuestDataByID(id);
        G::QuestService().TrackingQuestProgress(id, quest.ActionType, quest.TargetType, quest.HaveCondition,
                                                quest.ConditionType, quest.TargetScore.front());
        return quest.Describe(quest.TargetScore.front());
    }
};

TEST_F(QuestNoticeTest, NoticesTakeTurnsAndOneCutShortDoesNotCloseTheNext)
{
    const std::string first = Complete("Easy01");
    const std::string second = Complete("Medium01");
    Wait(1);
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains(first));
    SceneManager::Top()->OnKeyBack();
    // A closing left pending by the dismissed notice would take the second down too soon, so the
    // second must still be there now and be gone a second later.
    Wait(2.4f);
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains(second));
    Wait(1);
    EXPECT_THAT(SceneManager::StackNames(), ElementsAre(Scenes::TarnelMainMenu));
}

TEST_F(QuestNoticeTest, ANoticeWaitsForADialogAndAChangeOfSceneDoesNotStopTheNext)
{
    SceneManager::Popup(Scenes::TarnelSettings, true);
    Complete("Easy01");
    const std::string second = Complete("Medium01");
    Wait(2);
    EXPECT_THAT(SceneManager::StackNames(), ElementsAre(Scenes::TarnelMainMenu, Scenes::TarnelSettings));
    SceneManager::Close();
    ASSERT_TRUE(WaitUntil([] { return SceneManager::StackNames().back() == Scenes::NoticeCompleteQuest; }));
    SceneManager::Scene(Scenes::TarnelMainMenu, true);
    Wait(2.5f);
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains(second));
}

TEST_F(QuestNoticeTest, ADialogOverTheNoticeLeavesNoBlurBehind)
{
    Complete("Easy01");
    Wait(0.2f);
    // Blur is switched on by hand. Opening the dialog must keep it, and closing the dialog must
    // clear it although the notice is still on the stack.
    engine::Camera::Main().SetBlurred(true);
    SceneManager::Popup(Scenes::TarnelSettings, true);
    Wait(1);
    EXPECT_TRUE(engine::Camera::Main().IsBlurred());
    SceneManager::Close();
    Wait(1);
    EXPECT_EQ(SceneManager::StackNames().back(), Scenes::NoticeCompleteQuest);
    EXPECT_FALSE(engine::Camera::Main().IsBlurred());
}

} // namespace
