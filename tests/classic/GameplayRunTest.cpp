/*
 * Plays classic runs on the real gameplay screen and checks what survives quitting, reviving,
 * replaying and changing outfits. Open loads the screen and stores its controller in Run, and Part
 * finds every component below that controller, so Open has to come first. Kill and Lose push a run
 * forward by placing blocks, while Reopen quits and restores it from the saved data. Other steps
 * raise the game's own events directly instead of playing up to them.
 */
#include "app/Screens.h"
#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockMove.h"
#include "battle/blocks/BlockPool.h"
#include "battle/coins/Coin.h"
#include "battle/effects/EffectSpawner.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "battle/shuriken/Ball.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "classic/dialogs/GameOver.h"
#include "classic/dialogs/OneMoreChance.h"
#include "classic/dialogs/PassionTutIcon.h"
#include "classic/dialogs/Pause.h"
#include "classic/run/GameplayController.h"
#include "classic/run/Score.h"
#include "common/CoinPanel.h"
#include "data/saves/GameDataService.h"
#include "engine/scene/Object.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/TimeScaler.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/utils/StringHelper.h"
#include "foundation/widgets/XText.h"
#include "player/EnergyBar.h"
#include "player/EnergyCircle.h"
#include "player/Gun.h"
#include "player/attacks/SpecialAttackController.h"
#include "player/pickups/UpgradeGunSpawner.h"
#include "player/powerups/PowerUp.h"
#include "player/powerups/PowerUpItemsSpawner.h"
#include "support/GameTest.h"

#include <set>

namespace {

using classic::GameplayController;
using engine::Vec2;
using foundation::SceneManager;
using foundation::TimeScaler;
namespace Scenes = C::Scenes;

/// A classic run on its real screen, for a player who has finished the tutorial unless a test says otherwise.
class GameplayRunTest : public GameTest {
protected:
    // Runs before Open, so the screen loads with these profile values. A test that needs others
    // changes the profile before it calls Open itself.
    GameplayRunTest()
    {
        Profile().SetTutorialStep(C::GameConfig::TotalTutorialSteps);
        Profile().SetUnlockKatana(true);
    }

    void Open()
    {
        app::RegisterScreens();
        SceneManager::Scene(Scenes::Gameplay, true);
        // Top() is tested for null before the question about input, as there may be no screen yet
        // while the scene loads.
        ASSERT_TRUE(WaitUntil([] { return SceneManager::Top() != nullptr && SceneManager::TopTakesInput(); }));
        Run = &SceneManager::Top()->As<GameplayController>();
    }

    /// Quits in the middle of the run, which keeps it, and opens it again.
    void Reopen()
    {
        // The controller and every part found before this call belong to the old screen. Callers
        // have to fetch them again through Part afterwards.
        Restart();
        ASSERT_TRUE(G::GameDataService().HasSaved());
        Open();
    }

    template <class T>
    T& Part() const
    {
        // Searches anew on each call and dereferences the result at once, so the part must exist
        // somewhere below the controller.
        return *Run->GetObject().FindInChildren<T>(true);
    }

    battle::Block& Spawn(Vec2 position, int health = 1000)
    {
        battle::Block& block = Part<battle::Arena>().PoolOf(data::BlockType::Onigiri).Spawn();
        block.GetObject().SetPosition(position);
        block.Init(Vec2{}, health, 1);
        // The block is entered in the field here by hand, which is how it gets into GetAllBlocks()
        // and the lists that the tests compare.
        Part<battle::Arena>().Field().Add(block);
        return block;
    }

    void Kill(Vec2 position = {5.0f, 8.0f})
    {
        battle::Block& block = Spawn(position, 1);
        block.Health().Init(1, 1, true);
        // One point of damage against one point of health brings it exactly to zero. The two
        // frames after it let the consequences of the death run.
        block.Health().ApplyDamage(1);
        Frames(2);
    }

    /// A block on the character, and the wait for what follows.
    void Lose(std::string_view next)
    {
        // Just above the origin, where the character stands, so the run is lost without waiting
        // for an enemy to walk there.
        Spawn({0.0f, 0.2f});
        ASSERT_TRUE(WaitUntil([next] { return Top() == next && SceneManager::TopTakesInput(); }, 20.0f));
    }

    std::vector<battle::Ball*> Balls() const
    {
        return Part<battle::Arena>().GetObject().FindAllInChildren<battle::Ball>();
    }

    /// The shurikens that one shot of the gun throws.
    std::vector<battle::Ball*> Shot()
    {
        auto& gun = Part<player::Gun>();
        // Stops the gun from firing by itself, so that the balls counted afterwards come from the
        // one raised shot. The gun stays disabled on return; a caller that wants it to fire again
        // must enable it.
        gun.SetEnable(false);
        Frames(1);
        for (battle::Ball* ball : Balls()) {
            ball->Destroy();
        }
        Frames(1);
        gun.Shoot.Raise();
        // No frame passes between the shot and this search, so no ball has had time to hit
        // something or vanish.
        return Balls();
    }

    // Gives the name of the topmost entry, dialogs included. The stack must not be empty.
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
    // One step short of the total, so the help is still due and a single kill can complete the
    // tutorial.
    Profile().SetTutorialStep(C::GameConfig::TotalTutorialSteps - 1);
    data::GameData& saved = G::GameDataService().GetGameData();
    // Marks a run as saved in mid-play, so that Open restores it instead of starting a new one.
    saved.HasSaved = true;
    saved.GameState = static_cast<int>(GameplayController::GameState::Play);
    Open();
    Wait(6.0f);
    EXPECT_TRUE(TimeScaler::IsPaused());
    // While the help is up, the back key must not open the pause dialog. The same key does open it
    // further down, after the kill.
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
    // A full energy bar alone must not prepare the attack; it takes the double tap.
    EXPECT_FALSE(upgrades.IsPrepareSpecialAttack);

    attacks.OnDoubleTap.Raise();
    Wait(1.0f);
    EXPECT_TRUE(upgrades.IsPrepareSpecialAttack);
    EXPECT_TRUE(attacks.ReadyToAttack());
    // Uses up the prepared attack, so the second double tap starts from the same unprepared state
    // as the first.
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
    // A pointer rather than a reference, because Reopen builds a new screen and the gun has to be
    // looked up again.
    auto* gun = &Part<player::Gun>();
    const float rate = gun->FireRate();
    Part<player::EnergyBar>().LoadData(50.0f);
    gun->OnActiveCharacter.Raise();
    ASSERT_GT(gun->FireRate(), rate * 100.0f);

    Reopen();
    gun = &Part<player::Gun>();
    Wait(2.0f);
    // The two bounds pin the restored rate to a single boost over the base: for a base rate of 2
    // it must lie between 200 and 204. A boost applied on top of an already boosted rate would
    // overshoot.
    EXPECT_GT(gun->FireRate(), rate * 100.0f);
    EXPECT_LT(gun->FireRate(), rate * 102.0f);
    Wait(10.0f);
    // Compares with the rate read before the mask went on, so the boosted rate must not have been
    // saved as the new base.
    EXPECT_FLOAT_EQ(gun->FireRate(), rate);
}

TEST_F(GameplayRunTest, ARunQuitInTheMiddleComesBackWithItsScoreWaveCoinsEnemiesItemsAndEnergy)
{
    Open();
    Kill();
    Kill();
    auto* items = &Part<player::PowerUpItemsSpawner>();
    // Nothing reaches the character while the first item is awaited.
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (battle::Block* block : Part<battle::Arena>().Field().GetAllBlocks()) {
                // Clears every block closer than 4 units to the origin on each check, which keeps
                // the run from being lost during a wait of up to 90 seconds.
                if (engine::Length(block->Position()) < 4.0f) {
                    block->Destroyer().DoDestroy();
                }
            }
            return !items->GameData().ActivePowerUpItems.empty();
        },
        90.0f));
    Part<player::EnergyBar>().LoadData(42.0f);
    const auto standing = [this] {
        std::vector<std::pair<data::BlockType, int>> blocks;
        for (const battle::Block* block : Part<battle::Arena>().Field().GetAllBlocks()) {
            blocks.emplace_back(block->BlockType(), block->Health().Current());
        }
        // Sorted by type and then by health, since the restored field may list the same blocks in
        // another order.
        std::ranges::sort(blocks);
        return blocks;
    };
    // Left unsorted, unlike the blocks, so the items must also come back in the order in which
    // they were dropped.
    const auto dropped = [](const player::PowerUpItemsSpawner& spawner) {
        std::vector<std::pair<data::PowerUpType, int>> kept;
        for (const data::GameData::PowerUp& item : spawner.GameData().ActivePowerUpItems) {
            kept.emplace_back(item.Type, item.Health);
        }
        return kept;
    };
    const int score = Part<classic::Score>().Current();
    const auto blocks = standing();
    const auto kept = dropped(*items);
    const int wave = Part<battle::BlockSpawnerHolder>().GetTurnCountBlockSpawner();
    constexpr int Coins = 17;
    Part<battle::Coin>().SetCurrent(Coins);
    // Guards against an empty comparison: a score, field or wave of zero would match after a
    // failed restore as well.
    ASSERT_GT(score, 0);
    ASSERT_FALSE(blocks.empty());
    ASSERT_GT(wave, 0);

    Reopen();
    items = &Part<player::PowerUpItemsSpawner>();
    EXPECT_EQ(Part<classic::Score>().Current(), score);
    EXPECT_EQ(Part<battle::BlockSpawnerHolder>().GetTurnCountBlockSpawner(), wave);
    EXPECT_EQ(Part<battle::Coin>().Current(), Coins);
    EXPECT_EQ(standing(), blocks);
    EXPECT_EQ(dropped(*items), kept);
    // The bar may change slightly in the frames around the reload, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(Part<player::EnergyBar>().Current(), 42.0f, 0.1f);
}

TEST_F(GameplayRunTest, ARunQuitDuringTheOfferComesBackToItWithTheFieldStill)
{
    Open();
    Kill();
    const int score = Part<classic::Score>().Current();
    // A second block, far from the character, whose position later tells whether the field stands
    // still or moves.
    Spawn({5.5f, 10.0f});
    Lose(Scenes::OMCPopup);

    Reopen();
    ASSERT_TRUE(WaitUntil([] { return Top() == Scenes::OMCPopup && SceneManager::TopTakesInput(); }));
    EXPECT_EQ(Part<classic::Score>().Current(), score);
    const auto blocks = Part<battle::Arena>().Field().GetAllBlocks();
    // Singles out a distant block by its height, as the block that ended the run sits near the
    // origin at y 0.2.
    const auto far =
        std::ranges::find_if(blocks, [](const battle::Block* block) { return block->Position().y > 5.0f; });
    ASSERT_NE(far, blocks.end());
    const engine::Ref<battle::Block> walker(**far);
    const Vec2 left = walker->Position();
    TopDialog<classic::OneMoreChance>().OnWatchAd();
    SceneManager::Close();
    Wait(0.5f);
    // Half a second after the revive the position must be exactly the same and the gun still off.
    // Two seconds later both have to have changed.
    EXPECT_EQ(walker->Position(), left);
    EXPECT_FALSE(Part<player::Gun>().Enable());

    Wait(2.0f);
    EXPECT_TRUE(Part<player::Gun>().Enable());
    EXPECT_NE(walker->Position(), left);
    // The offer was used up in this run, so a second loss leads straight to the end dialog.
    Lose(Scenes::OverPopup);
}

TEST_F(GameplayRunTest, CoinsStillInTheAirWhenTheReviveIsPaidForAreCountedOnce)
{
    Open();
    // Gives the player enough coins to pay for the revive below.
    Profile().AddCoin(1000);
    auto& coins = Part<battle::Coin>();
    // Far from the counter, so that they are still on their way when the offer stops the clock.
    for (const Vec2& position : {Vec2{-5.0f, -9.0f}, Vec2{-4.0f, -9.5f}}) {
        battle::Block& carrier = Spawn(position, 1);
        coins.AddCoinEffectToBlock(carrier);
        carrier.Health().Init(1, 1, true);
        carrier.Health().ApplyDamage(1);
    }
    Lose(Scenes::OMCPopup);
    const battle::EffectSpawner& effects = Part<battle::Arena>().Effects();
    // Proves that coins are still flying when the offer appears; without them the test would show
    // nothing.
    ASSERT_GT(effects.Count(battle::Effect::Type::COLLECT_COIN), 0);

    Wait(C::GameConfig::OMCTimer);
    TapControl("Pay");
    // The counter is read after the last flight has ended, as each coin that lands may still
    // change it.
    ASSERT_TRUE(WaitUntil([&] { return effects.Count(battle::Effect::Type::COLLECT_COIN) == 0; }, 10.0f));
    const auto& counter = *Part<common::CoinPanel>().GetObject().FindInChildren<foundation::XText>();
    // Compares the displayed text with the profile's total in the same grouped format. A coin
    // counted twice on the panel would make the two differ.
    EXPECT_EQ(counter.Value(), foundation::StringHelper::Grouped(Profile().Coin()));
}

TEST_F(GameplayRunTest, ARunQuitBetweenTheLossAndTheOfferComesBackToTheOffer)
{
    Open();
    Kill();
    Spawn({0.0f, 0.2f});
    // The gun going off is the first sign of the loss. The offer follows later, and the check on
    // the top screen confirms that the quit falls between the two.
    ASSERT_TRUE(WaitUntil([this] { return !Part<player::Gun>().Enable(); }));
    Wait(0.2f);
    ASSERT_EQ(Top(), Scenes::Gameplay);

    Reopen();
    ASSERT_TRUE(WaitUntil([] { return Top() == Scenes::OMCPopup && SceneManager::TopTakesInput(); }));
    // Declining the restored offer must lead on to the end dialog, just as in a run that was not
    // interrupted.
    TopDialog<classic::OneMoreChance>().OnClose();
    SceneManager::Close();
    ASSERT_TRUE(WaitUntil([] { return Top() == Scenes::OverPopup; }));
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
    // Part still goes through the Run that Open stored, so the test relies on a replay keeping the
    // same controller.
    EXPECT_EQ(Part<classic::Score>().Current(), 0);
    // A kill that scores again shows that the events between blocks and score are still connected
    // after the restart.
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
    // The lost game must not leave a save behind, or the next visit would restore a finished run.
    EXPECT_FALSE(G::GameDataService().HasSaved());
    Kill();
    EXPECT_GT(Part<classic::Score>().Current(), 0);
    // The new game gets an offer of its own, although the previous one was already declined.
    Lose(Scenes::OMCPopup);
}

TEST_F(GameplayRunTest, TheLostRunStandsStillBelowTheOfferAndTheEndSoThatTheyBlurItOnce)
{
    Open();
    // The mark on the pause button hops for a player who has not opened the help.
    engine::Object& mark = Part<classic::PassionTutIcon>().GetObject();
    ASSERT_TRUE(mark.IsActiveInTree());
    const engine::Object& badge = *mark.Children().front();
    // Collects the distinct scales of the badge over 90 frames. A still badge leaves one value in
    // the set, a hopping one leaves several.
    const auto hops = [&] {
        std::set<float> scales;
        for (int frame = 0; frame < 90; ++frame) {
            Frames(1);
            scales.insert(badge.LocalScale().x);
        }
        return scales.size() > 1;
    };
    EXPECT_TRUE(hops());

    Lose(Scenes::OMCPopup);
    EXPECT_TRUE(TimeScaler::IsPaused());
    // A badge that still moved here would mean that the picture below the dialog keeps changing.
    EXPECT_FALSE(hops());
    TopDialog<classic::OneMoreChance>().OnClose();
    SceneManager::Close();
    ASSERT_TRUE(WaitUntil([] { return Top() == Scenes::OverPopup && SceneManager::TopTakesInput(); }));
    EXPECT_TRUE(TimeScaler::IsPaused());
    EXPECT_FALSE(hops());
    // An exact 1 means that the badge came to rest at its normal size and was not stopped in the
    // middle of a hop.
    EXPECT_EQ(badge.LocalScale().x, 1.0f);

    TopDialog<classic::GameOver>().OnReplay();
    SceneManager::Close();
    ASSERT_TRUE(WaitUntil([] { return Top() == Scenes::Gameplay && !TimeScaler::IsPaused(); }));
    EXPECT_TRUE(hops());
}

TEST_F(GameplayRunTest, EachOutfitThrowsItsOwnWay)
{
    struct Wearer {
        const char* id;
        // Balls thrown by a single normal shot.
        std::size_t shurikens;
        // Balls thrown by one shot after a double throw is picked up. It is not twice the normal
        // number for each outfit: chr007 goes from 1 to 3.
        std::size_t doubled;
        float circleRadius;
        // Multiplies the speed of the shuriken in the profile; chr011 with 1.4 is the one outfit
        // here that differs.
        float speedFactor;
    };
    const float radius = G::DataService().BlockConfig().DefaultRopeCircleSize;
    const std::array wearers{
        Wearer{"chr001", 1, 2, radius, 1.0f}, Wearer{"chr002", 1, 2, 3.5f, 1.0f},
        Wearer{"chr003", 1, 2, 2.0f, 1.0f},   Wearer{"chr004", 3, 6, radius, 1.0f},
        Wearer{"chr005", 1, 2, radius, 1.0f}, Wearer{"chr006", 1, 2, radius, 1.0f},
        Wearer{"chr007", 1, 3, radius, 1.0f}, Wearer{"chr008", 1, 2, radius, 1.0f},
        Wearer{"chr009", 1, 2, radius, 1.0f}, Wearer{"chr010", 1, 2, radius, 1.0f},
        Wearer{"chr011", 1, 2, radius, 1.4f}, Wearer{"chr012", 1, 2, radius, 1.0f},
    };
    for (const Wearer& wearer : wearers) {
        SCOPED_TRACE(wearer.id);
        Profile().AddCharacter(wearer.id);
        Profile().SetCurrentCharacter(wearer.id);
        // Loads the screen anew for each outfit, after the profile has been changed, so no
        // power-up is carried over from the one before.
        Open();
        EXPECT_FLOAT_EQ(Part<player::EnergyCircle>().GetRadiusSize(), wearer.circleRadius);
        const std::vector<battle::Ball*> single = Shot();
        ASSERT_EQ(single.size(), wearer.shurikens);
        EXPECT_FLOAT_EQ(single.front()->Speed(), Profile().GetCurrentShuriken().Speed * wearer.speedFactor);

        auto& items = Part<player::PowerUpItemsSpawner>();
        // Raising the event with a created item stands for picking it up, with no need for a ball
        // to reach it.
        items.OnPowerUp.Raise(items.Create(data::PowerUpType::DOUBLE_THROW, 1));
        const std::vector<battle::Ball*> doubled = Shot();
        EXPECT_EQ(doubled.size(), wearer.doubled);
        if (std::string_view(wearer.id) == "chr007") {
            for (const battle::Ball* ball : doubled) {
                EXPECT_NEAR(engine::Length(ball->Director()), single.front()->Speed(), 0.01f);
            }
            // The dot product of two unit vectors is the cosine of the angle between them, and
            // -0.5 means 120 degrees.
            EXPECT_NEAR(
                engine::Dot(engine::Normalized(doubled[1]->Director()), engine::Normalized(doubled[2]->Director())),
                -0.5f, 0.01f);
        }
    }
}

TEST_F(GameplayRunTest, OnlyTheLuckyOutfitThrowsCriticalHitsNowAndThen)
{
    constexpr int Shots = 400;
    for (const auto& [id, some] : {std::pair{"chr001", false}, std::pair{"chr009", true}}) {
        SCOPED_TRACE(id);
        Profile().AddCharacter(id);
        Profile().SetCurrentCharacter(id);
        Open();
        // Clears the field, disables the gun and throws the first ball. The loop therefore starts
        // at 1, and 399 more shots make 400.
        Shot();
        for (int shot = 1; shot < Shots; ++shot) {
            Part<player::Gun>().Shoot.Raise();
        }
        // No frame has passed since the first shot, so all the balls thrown are still there to be
        // counted.
        const auto crits = std::ranges::count_if(Balls(), &battle::Ball::IsCrit);
        if (some) {
            EXPECT_GT(crits, 0);
            // With 400 shots the limit is 40. The wide range allows for chance while still
            // demanding that critical hits stay rare.
            EXPECT_LT(crits, Shots / 10);
        } else {
            EXPECT_EQ(crits, 0);
        }
    }
}

TEST_F(GameplayRunTest, APowerUpTakenAgainOnlyLastsLongerAndAnArmedAttackLeavesRoomForTheWindAlone)
{
    using data::PowerUpType;
    Open();
    auto& gun = Part<player::Gun>();
    auto& items = Part<player::PowerUpItemsSpawner>();
    // Holds the duration of the item picked last, so each wait below refers to the most recent
    // pick.
    float lasts = 0.0f;
    const auto pick = [&](PowerUpType type) {
        // Far off, where no shuriken picks it up once more.
        player::PowerUp& item = items.Create(type, 1);
        item.GetObject().SetPosition({100.0f, 100.0f});
        lasts = item.TimeLast();
        items.OnPowerUp.Raise(item);
    };
    // No enemy comes to end the run while the items run out.
    auto& ring = Part<battle::BlockSpawnerHolder>();
    ring.SetActiveAll(false);
    int spawned = 0;
    ring.OnSpawnBlock.Subscribe(&gun, [&](battle::Block&) { ++spawned; });

    pick(PowerUpType::DOUBLE_THROW);
    ASSERT_GT(lasts, 1.0f);
    // Picks the second item half a second before the first runs out. If an item lasted 10 seconds,
    // the first would end at 10 and the second at 19.5, so the check after one more second falls
    // where the second alone can be active.
    Wait(lasts - 0.5f);
    pick(PowerUpType::DOUBLE_THROW);
    EXPECT_EQ(Shot().size(), 2U) << "one shuriken back, however many were taken";
    // Shot() left the gun disabled.
    gun.SetEnable(true);
    Wait(1.0f);
    EXPECT_EQ(gun.PowerUpType(), PowerUpType::DOUBLE_THROW) << "the second one starts the time anew";
    Wait(lasts);
    EXPECT_EQ(gun.PowerUpType(), PowerUpType::NORMAL);

    pick(PowerUpType::FREEZE_WIND);
    EXPECT_FALSE(Spawn({4.0f, 8.0f}).BlockMove().Active()) << "an enemy that comes in the wind is frozen at once";
    // Raises the event of a full bar directly, which arms the attack without collecting energy.
    Part<player::EnergyBar>().OnMaxEnergy.Raise();
    Wait(0.6f);
    for (const PowerUpType type : {PowerUpType::FIRE_BREATH, PowerUpType::DOUBLE_THROW}) {
        pick(type);
        // With an attack armed, these two types must be refused; the wind picked after them is
        // accepted.
        EXPECT_NE(gun.PowerUpType(), type);
    }
    pick(PowerUpType::FREEZE_WIND);
    EXPECT_EQ(gun.PowerUpType(), PowerUpType::FREEZE_WIND);

    // Drops whatever was counted earlier, so that the final check covers the end of the wind and
    // nothing else.
    spawned = 0;
    Wait(lasts + 5.0f);
    EXPECT_EQ(gun.PowerUpType(), PowerUpType::NORMAL);
    EXPECT_EQ(spawned, 0) << "the end of the wind does not wake the ring while an attack waits";
}

} // namespace
