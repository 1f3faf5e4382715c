#include "app/Screens.h"
#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockPool.h"
#include "battle/health/Health.h"
#include "classic/dialogs/GameOver.h"
#include "classic/dialogs/OneMoreChance.h"
#include "classic/dialogs/Pause.h"
#include "classic/run/GameplayController.h"
#include "classic/run/Score.h"
#include "data/saves/GameDataService.h"
#include "engine/scene/Object.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/TimeScaler.h"
#include "foundation/screens/SceneManager.h"
#include "player/EnergyBar.h"
#include "player/Gun.h"
#include "player/attacks/SpecialAttackController.h"
#include "player/pickups/UpgradeGunSpawner.h"
#include "support/GameTest.h"

namespace {

using classic::GameplayController;
using engine::Vec2;
using foundation::SceneManager;
using foundation::TimeScaler;
namespace Scenes = C::Scenes;

/// A classic run on its real screen, for a player who has finished the tutorial unless a test says otherwise.
class GameplayRunTest : public GameTest {
protected:
    GameplayRunTest()
    {
        Profile().SetTutorialStep(C::GameConfig::TotalTutorialSteps);
        Profile().SetUnlockKatana(true);
    }

    void Open()
    {
        app::RegisterScreens();
        SceneManager::Scene(Scenes::Gameplay, true);
        ASSERT_TRUE(WaitUntil([] { return SceneManager::Top() != nullptr && SceneManager::TopTakesInput(); }));
        Run = &SceneManager::Top()->As<GameplayController>();
    }

    /// Quits in the middle of the run, which keeps it, and opens it again.
    void Reopen()
    {
        Restart();
        ASSERT_TRUE(G::GameDataService().HasSaved());
        Open();
    }

    template <class T>
    T& Part() const
    {
        return *Run->GetObject().FindInChildren<T>(true);
    }

    battle::Block& Spawn(Vec2 position, int health = 1000)
    {
        battle::Block& block = Part<battle::Arena>().PoolOf(data::BlockType::Onigiri).Spawn();
        block.GetObject().SetPosition(position);
        block.Init(Vec2{}, health, 1);
        Part<battle::Arena>().Field().Add(block);
        return block;
    }

    void Kill(Vec2 position = {5.0f, 8.0f})
    {
        battle::Block& block = Spawn(position, 1);
        block.Health().Init(1, 1, true);
        block.Health().ApplyDamage(1);
        Frames(2);
    }

    /// A block on the character, and the wait for what follows.
    void Lose(std::string_view next)
    {
        Spawn({0.0f, 0.2f});
        ASSERT_TRUE(WaitUntil([next] { return Top() == next && SceneManager::TopTakesInput(); }, 20.0f));
    }

    static std::string Top() { return SceneManager::StackNames().back(); }

    template <class Dialog>
    static Dialog& TopDialog()
    {
        return SceneManager::Top()->As<Dialog>();
    }

    GameplayController* Run = nullptr;
};

TEST_F(GameplayRunTest, TheHelpOutlastsARestoredRunsCountdownAndTheFirstKillEndsIt)
{
    Profile().SetTutorialStep(C::GameConfig::TotalTutorialSteps - 1);
    data::GameData& saved = G::GameDataService().GetGameData();
    saved.HasSaved = true;
    saved.GameState = static_cast<int>(GameplayController::GameState::Play);
    Open();
    Wait(6.0f);
    EXPECT_TRUE(TimeScaler::IsPaused());
    Run->OnKeyBack();
    Frames(2);
    EXPECT_EQ(Top(), Scenes::Gameplay);

    Kill();
    EXPECT_EQ(Profile().TutorialStep(), C::GameConfig::TotalTutorialSteps);
    EXPECT_FALSE(TimeScaler::IsPaused());
    Run->OnKeyBack();
    ASSERT_TRUE(WaitUntil([] { return Top() == Scenes::Pause; }));
}

TEST_F(GameplayRunTest, TheAdvancedKatanaPreparesItsAttackOnTheFirstDoubleTapOnly)
{
    Profile().AddKatana("ktn002");
    Profile().SetCurrentKatana("ktn002");
    Open();
    auto& attacks = Part<player::SpecialAttackController>();
    auto& upgrades = Part<player::UpgradeGunSpawner>();
    Part<player::EnergyBar>().LoadData(G::DataService().BlockConfig().MaxEnergy);
    Wait(1.0f);
    EXPECT_FALSE(upgrades.IsPrepareSpecialAttack);

    attacks.OnDoubleTap.Raise();
    Wait(1.0f);
    EXPECT_TRUE(upgrades.IsPrepareSpecialAttack);
    EXPECT_TRUE(attacks.ReadyToAttack());
    attacks.OnStartAttack.Raise();
    Wait(2.0f);
    ASSERT_FALSE(upgrades.IsPrepareSpecialAttack);

    attacks.OnDoubleTap.Raise();
    Wait(1.0f);
    EXPECT_FALSE(upgrades.IsPrepareSpecialAttack);
}

TEST_F(GameplayRunTest, AMaskThatWasOnWhenTheRunWasQuitRunsOutAndLeavesTheOldRate)
{
    Profile().AddCharacter("chr010");
    Profile().SetCurrentCharacter("chr010");
    Open();
    auto* gun = &Part<player::Gun>();
    const float rate = gun->FireRate();
    Part<player::EnergyBar>().LoadData(50.0f);
    gun->OnActiveCharacter.Raise();
    ASSERT_GT(gun->FireRate(), rate * 100.0f);

    Reopen();
    gun = &Part<player::Gun>();
    Wait(2.0f);
    EXPECT_GT(gun->FireRate(), rate * 100.0f);
    EXPECT_LT(gun->FireRate(), rate * 102.0f);
    Wait(10.0f);
    EXPECT_FLOAT_EQ(gun->FireRate(), rate);
}

TEST_F(GameplayRunTest, ARunQuitDuringTheOfferComesBackToItWithTheFieldStill)
{
    Open();
    Kill();
    const int score = Part<classic::Score>().Current();
    Spawn({5.5f, 10.0f});
    Lose(Scenes::OMCPopup);

    Reopen();
    ASSERT_TRUE(WaitUntil([] { return Top() == Scenes::OMCPopup && SceneManager::TopTakesInput(); }));
    EXPECT_EQ(Part<classic::Score>().Current(), score);
    const auto blocks = Part<battle::Arena>().Field().GetAllBlocks();
    const auto far =
        std::ranges::find_if(blocks, [](const battle::Block* block) { return block->Position().y > 5.0f; });
    ASSERT_NE(far, blocks.end());
    const engine::Ref<battle::Block> walker(**far);
    const Vec2 left = walker->Position();
    TopDialog<classic::OneMoreChance>().OnWatchAd();
    SceneManager::Close();
    Wait(0.5f);
    EXPECT_EQ(walker->Position(), left);
    EXPECT_FALSE(Part<player::Gun>().Enable());

    Wait(2.0f);
    EXPECT_TRUE(Part<player::Gun>().Enable());
    EXPECT_NE(walker->Position(), left);
    Lose(Scenes::OverPopup);
}

TEST_F(GameplayRunTest, ARestartAndAGameAfterTheLastStartAfreshWithEverythingWired)
{
    Open();
    Kill();
    ASSERT_GT(Part<classic::Score>().Current(), 0);
    Run->OnKeyBack();
    ASSERT_TRUE(WaitUntil([] { return Top() == Scenes::Pause && SceneManager::TopTakesInput(); }));
    TopDialog<classic::Pause>().OnReplay();
    ASSERT_TRUE(WaitUntil([] { return Top() == Scenes::TarnelYesNo && SceneManager::TopTakesInput(); }));
    const auto yes = engine::ui::FindControl("Yes");
    ASSERT_TRUE(yes);
    Tap(yes->point);
    ASSERT_TRUE(WaitUntil([] { return Top() == Scenes::Gameplay && !TimeScaler::IsPaused(); }));
    EXPECT_EQ(Part<classic::Score>().Current(), 0);
    Kill();
    EXPECT_GT(Part<classic::Score>().Current(), 0);

    Lose(Scenes::OMCPopup);
    TopDialog<classic::OneMoreChance>().OnClose();
    SceneManager::Close();
    ASSERT_TRUE(WaitUntil([] { return Top() == Scenes::OverPopup && SceneManager::TopTakesInput(); }));
    TopDialog<classic::GameOver>().OnReplay();
    SceneManager::Close();
    ASSERT_TRUE(WaitUntil([] { return Top() == Scenes::Gameplay; }));
    EXPECT_EQ(Part<classic::Score>().Current(), 0);
    EXPECT_FALSE(G::GameDataService().HasSaved());
    Kill();
    EXPECT_GT(Part<classic::Score>().Current(), 0);
    Lose(Scenes::OMCPopup);
}

} // namespace
