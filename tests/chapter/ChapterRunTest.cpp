/*
 * Plays a whole run of the first chapter through its real screens, with taps and drags as the
 * player would make them. Start opens the level and fills Controller, which the other helpers
 * search for the parts of the run, so it has to come first. The tests then drop blocks on or away
 * from the character at the centre, and check what stops, what goes on and which screen is on top.
 * Much of it concerns overlapping stops: a pause, a draft, a loss, a special attack and a freeze
 * can each hold the game, and ending one must not release what another holds.
 */
#include "app/Screens.h"
#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockMove.h"
#include "battle/blocks/BlockPool.h"
#include "battle/field/Destroyer.h"
#include "battle/shuriken/AimSupport.h"
#include "battle/shuriken/Ball.h"
#include "chapter/ChapterService.h"
#include "chapter/LevelLaunchData.h"
#include "chapter/run/LevelGameplayController.h"
#include "chapter/run/RunAnalytics.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "player/EnergyBar.h"
#include "player/Gun.h"
#include "player/Joystick.h"
#include "player/powerups/PowerUpItemsSpawner.h"
#include "support/GameTest.h"

namespace {

using namespace chapter;
using engine::Time;
using engine::Vec2;
using foundation::SceneManager;
namespace Scenes = C::Scenes;

// Longer than any test here waits, so the chapter's own wave stays away and the field holds only
// what the test spawns.
constexpr float NeverSeconds = 1000.0f;

class ChapterRunTest : public GameTest {
protected:
    /// Runs the first chapter, cut to its first wave, which comes after that delay.
    void Start(float waveDelay = NeverSeconds, int lives = 1)
    {
        // The wave list is edited in place, which has to happen before the level is opened.
        auto& waves = const_cast<WaveConfig&>(G::ChapterService().GetWaveConfig(0)).Waves;
        waves.resize(1);
        waves[0].SpawnDelay = waveDelay;
        waves[0].Cooldown = 0.0f;
        // Enough coins for the tests that buy a revive.
        Profile().AddCoin(10000);
        app::RegisterScreens();
        SceneManager::Scene(Scenes::GameplayLevel, true, std::make_shared<LevelLaunchData>());
        ASSERT_TRUE(WaitUntil([] { return SceneManager::Top() != nullptr; }));
        Controller = SceneManager::Top()->As<LevelGameplayController>();
        Controller->SetStartLives(lives);
        Expect(Scenes::GameplayLevel);
    }

    template <class T>
    T& Part() const
    {
        return *Controller->GetObject().FindInChildren<T>(true);
    }

    battle::BattleField& Field() const { return Part<battle::Arena>().Field(); }

    // Takes a block from the pool, places it before Init and then adds it to the field, which is
    // what lets the field count it.
    battle::Block& Spawn(Vec2 position)
    {
        battle::Block& block = Part<battle::Arena>().PoolOf(data::BlockType::Onigiri).Spawn();
        block.GetObject().SetPosition(position);
        block.Init(Vec2{}, 1000, 1);
        Field().Add(block);
        return block;
    }

    // The block starts 0.2 from the centre, so it reaches the character within the three frames.
    void Hit()
    {
        Spawn({0.0f, 0.2f});
        Frames(3);
    }

    // Levels come from kills here. The goal is fixed before the loop, since Level() rises while
    // blocks are being destroyed.
    void GainLevels(int levels)
    {
        const int goal = Controller->Xp().Level() + levels;
        while (Controller->Xp().Level() < goal) {
            Spawn({5.0f, 5.0f}).Destroyer().DoDestroy();
        }
    }

    void FillEnergy() { Part<player::EnergyBar>().LoadData(Tables().BlockConfig().MaxEnergy); }

    // Waits for the name and for input together, because a tap on a screen that does not take
    // input yet would be lost.
    void Expect(std::string_view screen)
    {
        ASSERT_TRUE(WaitUntil([&] { return SceneManager::TopTakesInput() && Top() == screen; })) << screen;
    }

    // The control may appear only some frames after its screen, so it is awaited before its point
    // is read.
    void Press(std::string_view name)
    {
        ASSERT_TRUE(WaitUntil([&] { return engine::ui::FindControl(name).has_value(); })) << name;
        Tap(engine::ui::FindControl(name)->point);
        Frames(2);
    }

    void PickCard()
    {
        Expect(Scenes::TarnelSkillDraft);
        // The reels have to stop first.
        Wait(4);
        Press("Card1");
        Wait(2);
    }

    static std::string Top() { return SceneManager::StackNames().back(); }

    engine::Ref<LevelGameplayController> Controller;
};

TEST(RunAnalyticsTest, TheCompletedShareRoundsHalvesToEven)
{
    // The share counts the waves before the current one. Wave 6 of 20 has 5 done, which is 25.
    // Wave 2 of 8 gives 12.5 and rounds to 12, wave 4 of 8 gives 37.5 and rounds to 38. Wave 0 and
    // a total of 0 both give 0.
    for (const auto [wave, total, percent] :
         {std::array{1, 20, 0}, {6, 20, 25}, {2, 8, 12}, {4, 8, 38}, {0, 8, 0}, {3, 0, 0}}) {
        EXPECT_EQ(RunAnalytics::CompletePercent(wave, total), percent) << wave << " of " << total;
    }
}

TEST_F(ChapterRunTest, SeveralShurikensFanOutAboutTheAim)
{
    Start();
    // Two more make three shurikens, 12 degrees apart about the straight aim of -90.
    const_cast<RunStats&>(Controller->Stats()).Add({StatType::ProjectileCount, 2.0f});
    Part<player::Gun>().Shoot.Raise();

    std::vector<int> angles;
    for (const battle::Ball* ball : Controller->GetObject().FindAllInChildren<battle::Ball>()) {
        angles.push_back(engine::RoundToInt(engine::AngleOf(ball->Director())));
    }
    EXPECT_THAT(angles, testing::UnorderedElementsAre(-102, -90, -78));
}

TEST_F(ChapterRunTest, AnEnemyThatArrivesWhileTheCharacterRecoversStillCounts)
{
    // The first hit costs one of two lives and its block is gone. The second comes while the
    // character still recovers, stays on the field and must end the run all the same.
    Start(NeverSeconds, 2);
    Hit();
    EXPECT_EQ(Field().CountBlocks(), 0);
    Hit();
    EXPECT_EQ(Field().CountBlocks(), 1);
    Expect(Scenes::TarnelLevelFail);
}

TEST_F(ChapterRunTest, AReviveClearsTheMiddleAndProtectsForAMoment)
{
    Start();
    // Far enough from the centre to survive the clearing, so one block is left after the revive
    // and the one that hit is not.
    Spawn({5.8f, 10.0f});
    Hit();
    Expect(Scenes::TarnelLevelFail);
    EXPECT_EQ(Time::Scale(), 0.0f);
    Press("ReviveForCoins");
    ASSERT_TRUE(WaitUntil([&] { return Part<player::Gun>().Enable(); }));
    EXPECT_EQ(Field().CountBlocks(), 1);

    // This hit falls within the protection. A second later the same hit loses the run again.
    Hit();
    EXPECT_TRUE(Part<player::Gun>().Enable());
    Wait(1);
    Hit();
    Expect(Scenes::TarnelLevelFail);
}

TEST_F(ChapterRunTest, AReviveThatClearsTheLastWaveWinsAndPlayStaysStopped)
{
    Start(0.0f);
    ASSERT_TRUE(WaitUntil([&] { return Field().CountBlocks() > 0; }));
    for (battle::Block* block : Field().GetAllBlocks()) {
        // With the whole wave on the character, the revive that clears the middle also removes the
        // last enemies, and so wins the chapter.
        block->GetObject().SetPosition({0.0f, 0.2f});
    }
    Expect(Scenes::TarnelLevelFail);
    Press("ReviveForCoins");
    Expect(Scenes::TarnelChapterComplete);
    EXPECT_EQ(Time::Scale(), 0.0f);
    Wait(2);
    EXPECT_TRUE(G::ChapterService().IsChapterCompleted(0));
    EXPECT_FALSE(Part<player::Gun>().Enable());
}

TEST_F(ChapterRunTest, OwedDraftsFollowEachOtherAndTimeThenRampsUp)
{
    Start();
    GainLevels(2);
    PickCard();
    EXPECT_EQ(Time::Scale(), 0.0f);
    // The second draft is picked by hand, because PickCard ends with a wait of two seconds and the
    // slow start of time would be over by then.
    Expect(Scenes::TarnelSkillDraft);
    Wait(4);
    Press("Card1");
    ASSERT_TRUE(WaitUntil([] { return Time::Scale() > 0.0f; }));
    EXPECT_LT(Time::Scale(), 0.5f);

    Wait(0.6f);
    EXPECT_EQ(Time::Scale(), 1.0f);
    Hit();
    EXPECT_TRUE(Part<player::Gun>().Enable()) << "the grace after a draft";
}

TEST_F(ChapterRunTest, ABarThatFillsDuringAPauseStartsTheAttackAfterIt)
{
    Start();
    Press("Pause");
    Expect(Scenes::TarnelPause);
    // The bar fills while the game is paused. The attack may begin only after the resume, seen by
    // the gun being off and the OK button being there.
    FillEnergy();
    Frames(2);
    Press("Resume");
    Expect(Scenes::GameplayLevel);
    EXPECT_FALSE(Part<player::Gun>().Enable());
    Press("OK");
}

TEST_F(ChapterRunTest, ASpecialAttackRunsFromItsGestureUntilTheBarIsEmpty)
{
    Start();
    const battle::Block& block = Spawn({-5.0f, 9.0f});
    FillEnergy();
    Wait(2);
    Press("OK");
    Wait(1);
    const Vec2 before = block.Position();
    // The gesture that the attack waits for. The block moves afterwards, but the gun stays off
    // until the bar has run out.
    Drag({100.0f, 600.0f}, {1000.0f, 700.0f}, 5);
    Wait(1);
    EXPECT_NE(block.Position(), before);
    EXPECT_FALSE(Part<player::Gun>().Enable());

    // Removed so that it cannot reach the character during the ten seconds.
    block.Destroyer().DoDestroy();
    Wait(10);
    EXPECT_TRUE(Part<player::Gun>().Enable());
    EXPECT_TRUE(Part<player::Joystick>().Enable());
}

TEST_F(ChapterRunTest, ASpecialAttackPutsAFireBreathOutForGood)
{
    Start();
    auto& spawner = Part<player::PowerUpItemsSpawner>();
    spawner.OnPowerUp.Raise(spawner.Create(data::PowerUpType::FIRE_BREATH, 1000));
    const engine::Object& aim = Part<battle::AimSupport>().GetObject();
    Frames(2);
    ASSERT_FALSE(aim.IsActiveSelf());

    FillEnergy();
    Wait(1);
    // Ends the attack at once, without its gesture. The aim shows again only if the breath is not
    // taken up where it was cut off.
    Part<player::EnergyBar>().OnFinishCooldown.Raise();
    Frames(2);
    EXPECT_TRUE(aim.IsActiveSelf()) << "the breath's time is over with it";
}

TEST_F(ChapterRunTest, ALossDuringASpecialAttackStopsEveryoneUntilTheRevive)
{
    Start();
    const battle::Block& held = Spawn({-5.8f, 10.0f});
    FillEnergy();
    Wait(2);
    Press("OK");
    Wait(1);
    Drag({100.0f, 600.0f}, {1000.0f, 700.0f}, 5);
    Wait(1);
    // Arrives after the gesture, so the loss has to stop a block that the attack held and one that
    // it never did.
    const battle::Block& newcomer = Spawn({5.8f, 10.0f});
    Hit();
    // Taken right after the hit, so movement before the screen opens would show as well.
    const std::array before{held.Position(), newcomer.Position()};
    Expect(Scenes::TarnelLevelFail);
    ASSERT_EQ(held.Position(), before[0]);
    ASSERT_EQ(newcomer.Position(), before[1]);

    Press("ReviveForCoins");
    Wait(2);
    EXPECT_NE(held.Position(), before[0]);
    EXPECT_NE(newcomer.Position(), before[1]);
}

TEST_F(ChapterRunTest, ResumingLeavesStoppedWhatASpecialAttackHasStopped)
{
    Start();
    const battle::Block& block = Spawn({4.0f, 6.0f});
    FillEnergy();
    Wait(1);
    const Vec2 before = block.Position();
    Press("Pause");
    Expect(Scenes::TarnelPause);
    Press("Resume");
    Wait(2);

    // Time runs again after the resume, yet gun, joystick and block stay stopped, since the attack
    // holds them apart from the time scale.
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(Part<player::Gun>().Enable());
    EXPECT_FALSE(Part<player::Joystick>().Enable());
    EXPECT_EQ(block.Position(), before);
}

TEST_F(ChapterRunTest, ASecondFreezingWindStartsTheTimeAnewAndAPauseDoesNotUseIt)
{
    Start();
    const battle::Block& block = Spawn({4.0f, 9.0f});
    auto& spawner = Part<player::PowerUpItemsSpawner>();
    player::PowerUp& wind = spawner.Create(data::PowerUpType::FREEZE_WIND, 1000);
    const float seconds = wind.TimeLast();
    spawner.OnPowerUp.Raise(wind);
    const Vec2 before = block.Position();
    // The second wind comes with a second of the first left, and must give the full time again
    // instead of only adding to that second.
    Wait(seconds - 1.0f);
    spawner.OnPowerUp.Raise(wind);

    Press("Pause");
    // As long as the whole freeze, which would be used up here if the pause counted. About one
    // second is left after the next wait, and two more pass its end.
    Wait(seconds);
    Press("Resume");
    Wait(seconds - 1.0f);
    EXPECT_EQ(block.Position(), before);
    Wait(2);
    EXPECT_NE(block.Position(), before);
}

TEST_F(ChapterRunTest, AnEnemyOnceFrozenStopsWithTheRestWhenTheRunIsLost)
{
    Start();
    const battle::Block& block = Spawn({5.8f, 10.0f});
    auto& spawner = Part<player::PowerUpItemsSpawner>();
    player::PowerUp& wind = spawner.Create(data::PowerUpType::FREEZE_WIND, 1000);
    spawner.OnPowerUp.Raise(wind);
    // The freeze has to be over first. The block moves by itself again, and the loss must still be
    // able to stop it.
    Wait(wind.TimeLast() + 0.5f);
    ASSERT_TRUE(block.BlockMove().Active());

    Hit();
    const Vec2 before = block.Position();
    Expect(Scenes::TarnelLevelFail);
    EXPECT_EQ(block.Position(), before) << "during the game-over second";
    Press("ReviveForCoins");
    Wait(0.5f);
    EXPECT_EQ(block.Position(), before) << "while the revive clears the middle";
    Wait(1.5f);
    EXPECT_NE(block.Position(), before);
}

TEST_F(ChapterRunTest, ALeftRunHearsNothingMoreFromItsStageAndField)
{
    Start();
    const auto balls = [&] { return Controller->GetObject().FindAllInChildren<battle::Ball>(true).size(); };
    const std::size_t before = balls();
    // Called directly, so the controller stays alive and can be asked what it heard. A shot would
    // add a ball and a kill would add experience.
    Controller->OnHidden();

    Part<player::Gun>().Shoot.Raise();
    Spawn({5.0f, 5.0f}).Destroyer().DoDestroy();
    Part<player::EnergyBar>().OnMaxEnergy.Raise();
    Frames(2);
    EXPECT_EQ(balls(), before);
    EXPECT_EQ(Controller->Xp().Progress(), 0.0f);
    EXPECT_EQ(Controller->Xp().Level(), 1);
}

TEST_F(ChapterRunTest, GoingHomeLeavesNothingOfTheRun)
{
    Start();
    Press("Pause");
    Expect(Scenes::TarnelPause);
    Press("Home");
    Expect(Scenes::TarnelMainMenu);

    EXPECT_THAT(SceneManager::StackNames(), testing::ElementsAre(Scenes::TarnelMainMenu));
    // The reference turns false when the controller is destroyed, so the run is gone and not
    // merely covered by the menu.
    EXPECT_FALSE(Controller);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

} // namespace
