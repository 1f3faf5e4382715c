/*
 * Plays through the tutorial by waiting for the words of each step and then aiming, killing or
 * moving enemies directly. The fixture enters the tutorial scene, and the helpers look up the
 * arena, gun and joystick in it, so a test first waits for the opening words before it uses them.
 * The end is judged by the screen on top and by the tutorial step in the profile.
 */
#include "classic/tutorial/Tutorial.h"

#include "app/Screens.h"
#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/health/Health.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "player/Gun.h"
#include "player/Joystick.h"
#include "support/GameTest.h"

namespace {

using foundation::SceneManager;

class TutorialTest : public GameTest {
protected:
    TutorialTest()
    {
        app::RegisterScreens();
        SceneManager::Scene(C::Scenes::Tutorial, true);
    }

    static bool Shows(std::string_view part)
    {
        return std::ranges::any_of(engine::ui::VisibleTexts(),
                                   [part](const std::string& text) { return text.find(part) != std::string::npos; });
    }

    static std::vector<battle::IBattleObject*> Enemies()
    {
        std::vector<battle::IBattleObject*> enemies = engine::Scene::Find<battle::Arena>()->Field().GetAllObjects();
        // Keeps blocks only. The order of the field is preserved, which the tests rely on when
        // they take the front or the back enemy.
        std::erase_if(enemies, [](battle::IBattleObject* object) { return !object->AsBlock(); });
        return enemies;
    }

    static std::string Top() { return SceneManager::StackNames().back(); }

    void Press(std::string_view name)
    {
        TapControl(name);
        Wait(1);
    }

    /// Turns the stick so that the ninja aims `degrees` beside the enemy that the step asks for.
    static void AimBeside(battle::IBattleObject& enemy, float degrees)
    {
        // The angle runs from the ninja to the enemy, so 0 degrees beside it is a direct aim. The
        // stick's event is raised without a touch.
        const engine::Vec2 ninja = engine::Scene::Find<player::Gun>()->GetObject().Position();
        const float target = engine::AngleOf(enemy.Position() - ninja);
        engine::Scene::Find<player::Joystick>()->OnDirectionChanged.Raise(engine::Direction(target + degrees));
    }

    /// The tutorial's enemies stand still, so only this brings one to the ninja.
    static void Charge(battle::IBattleObject& enemy) { enemy.GetObject().SetPosition({0, 0}); }

    /// As a shuriken that is still in the air would.
    static void KillAll()
    {
        // The loop runs over a list of its own, so enemies that leave the field as they die do not
        // disturb it.
        for (battle::IBattleObject* enemy : Enemies()) {
            enemy->Health().ApplyDamage(enemy->Health().Current());
        }
    }
};

TEST_F(TutorialTest, EnemiesKilledBeforeTheyAreAskedForStillLeadToTheEnd)
{
    ASSERT_TRUE(WaitUntil([] { return Shows("Hold and drag"); }, 5));
    // The enemy dies before any aim was made. The step must still go on, to a second one with two
    // enemies and a third with four.
    KillAll();
    ASSERT_TRUE(WaitUntil([] { return Shows("slanted side"); }, 2));
    EXPECT_EQ(Enemies().size(), 2);
    KillAll();
    ASSERT_TRUE(WaitUntil([] { return Enemies().size() == 4; }, 2));
    KillAll();
    ASSERT_TRUE(WaitUntil([] { return SceneManager::StackNames().back() == C::Scenes::RewardMilestone; }, 6));
    // Step 6 marks the finished tutorial, and two rewards are waiting for the screen that has just
    // opened.
    EXPECT_EQ(Profile().TutorialStep(), 6);
    EXPECT_EQ(Profile().ListRewardMilestoneData().size(), 2);
}

TEST_F(TutorialTest, AnAimWithinFiveDegreesOfTheEnemyIsGoodEnough)
{
    ASSERT_TRUE(WaitUntil([] { return Shows("Hold and drag"); }, 5));
    // The limit is tested closely on either side: 5.05 degrees must not pass, 4.95 must.
    for (const float wide : {5.05f, -5.05f}) {
        AimBeside(*Enemies().front(), wide);
        Wait(1);
        EXPECT_TRUE(Shows("Hold and drag")) << wide;
    }
    AimBeside(*Enemies().front(), 4.95f);
    EXPECT_TRUE(WaitUntil([] { return Shows("Good!"); }, 2));

    KillAll();
    ASSERT_TRUE(WaitUntil([] { return Shows("slanted side"); }, 3));
    // The triangle first, not the rice ball beside it.
    AimBeside(*Enemies().back(), 0.0f);
    // Gives the step time to advance wrongly, since checking at once would pass in any case.
    Wait(1);
    EXPECT_TRUE(Shows("slanted side"));
    AimBeside(*Enemies().front(), -4.95f);
    EXPECT_TRUE(WaitUntil([] { return Shows("Shurikens bounce"); }, 3));
}

TEST_F(TutorialTest, TheFirstEnemyToReachTheNinjaOffersAContinueAndTheSecondEndsTheGame)
{
    ASSERT_TRUE(WaitUntil([] { return Shows("Hold and drag"); }, 5));
    KillAll();
    ASSERT_TRUE(WaitUntil([] { return Shows("slanted side"); }, 2));
    // The one below is near enough to be swept away by the continue, the one on the left is not.
    Charge(*Enemies().back());
    ASSERT_TRUE(WaitUntil([] { return Top() == C::Scenes::OMCPopup; }, 5));
    // Enough coins to pay for the continue, whose button appears only after the wait.
    Profile().AddCoin(1000);
    Wait(C::GameConfig::OMCTimer + 0.5f);
    Press("Pay");
    ASSERT_TRUE(WaitUntil([] { return Top() == C::Scenes::Tutorial; }, 3));
    const engine::Vec2 standing = Enemies().front()->Position();
    Wait(3);
    // Nothing walks, nothing new comes.
    ASSERT_EQ(Enemies().size(), 1);
    EXPECT_EQ(Enemies().front()->Position(), standing);

    Charge(*Enemies().front());
    // The continue was used up, so this time the game ends without an offer. The Home button
    // appears later than the dialog, so both are awaited.
    ASSERT_TRUE(WaitUntil([] { return Top() == C::Scenes::OverPopup && engine::ui::FindControl("Home"); }, 8));
    Press("Home");
    ASSERT_TRUE(WaitUntil([] { return Top() == C::Scenes::TarnelMainMenu; }, 10));
    // A lost tutorial does not count as finished, so the step stays below 6.
    EXPECT_LT(Profile().TutorialStep(), 6);
}

} // namespace
