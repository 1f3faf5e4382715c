/*
 * Checks the player's gun: its firing rate, aim, power-ups, poses, outfits and the reporting of a
 * loss. Tests drive the gun directly or through touches, let time pass, then count shots or read
 * the name of the animation on the figure's track. RecordingCone stands in for the fire cone, so
 * that its start and its end can be seen without real flames.
 */
#include "engine/animation/Rig.h"
#include "player/AnimationCharacterController.h"
#include "support/PlayerTest.h"

using namespace engine;
using data::PowerUpType;

namespace {

// Keeps the damage it was started with and counts how often it was ended; it does nothing else.
class RecordingCone final : public Component, public player::IFireCone {
public:
    Object& ConeObject() const override { return GetObject(); }
    void Init(int damage, int /*damageFrequency*/, float /*rotate*/) override { Damage = damage; }
    void DestroyAttack() override { ++Endings; }

    int Damage = 0;
    int Endings = 0;
};

class GunTest : public PlayerTest {
protected:
    int ShotsIn(float seconds)
    {
        // Shots keeps counting through the whole test, so the difference gives those of this
        // stretch alone.
        const int before = Shots;
        Wait(seconds);
        return Shots - before;
    }

    std::string Pose() const { return Figure.Current(player::AnimationCharacterController::Track)->Name(); }

    player::Gun& Gun = Player.Gun;
    Rig& Figure = *Gun.GetObject().FindInChildren<Rig>();
};

TEST_F(GunTest, FiresAfterASecondAndThenAtItsRate)
{
    Gun.Init(2.0f, -90.0f, 1, 0.0f);
    // The first shot comes after one second: none at 0.95, one by 1.05. At 2 a second the next 3.2
    // seconds then hold six.
    EXPECT_EQ(ShotsIn(0.95f), 0);
    EXPECT_EQ(ShotsIn(0.1f), 1);
    EXPECT_EQ(ShotsIn(3.2f), 6);

    Gun.SetAdditionFirerate(1.0f);
    Gun.AddFireRate(1.0f);
    EXPECT_EQ(Gun.Level(), 2);
    // The rate is now 2 + 1 + 1 = 4 a second, about 12 shots in 3 seconds. The tolerance allows
    // for where the running interval starts and ends.
    EXPECT_NEAR(ShotsIn(3.0f), 11, 1);
    Gun.SetMultiplyFirerate(0.0f);
    // A multiplier of zero does not stop the gun: it still fires once a second.
    EXPECT_EQ(ShotsIn(3.0f), 3);
    Gun.SetEnable(false);
    EXPECT_EQ(ShotsIn(2.0f), 0);
}

TEST_F(GunTest, AThrownShurikenHitsWhatIsAimedAt)
{
    // The large number of hit points keeps the block alive, so its health can still be read after
    // a hit.
    battle::Block& block = Stand(Kind::Onigiri, {3.0f, 4.0f}, 1000);
    AimAt(block.Position());
    OpenFire();
    EXPECT_TRUE(WaitUntil([&] { return block.Health().Current() < 1000; }, 2.0f));
}

TEST_F(GunTest, OnlyTheMaskedOutfitAnswersADoubleTouchWithAShotEveryFrame)
{
    Gun.Init(2.0f, -90.0f, 1, 0.0f);
    Gun.OnActiveCharacter.Subscribe(&Gun, &player::Gun::IncreaseFireRateWhenActiveMask);
    Tap({});
    Tap({});
    EXPECT_EQ(Gun.FireRate(), 2.0f);

    Gun.SetOutfit(player::Outfit(player::Outfit::Type::OUTFIT_9));
    Tap({});
    Tap({});
    // The mask adds 200 to the rate of 2.
    EXPECT_EQ(Gun.FireRate(), 202.0f);
    Wait(1.0f);
    // A rate of 202 is held to one shot a frame: 30 in half a second at 60 frames a second.
    EXPECT_EQ(ShotsIn(0.5f), 30);

    Gun.AddFireRate(0.5f);
    Gun.DecreseFireRateWhenDeactiveMask();
    // Only the mask's 200 is taken off, so the 0.5 gained in the meantime stays: 202.5 becomes
    // 2.5.
    EXPECT_EQ(Gun.FireRate(), 2.5f);
}

TEST_F(GunTest, ReportsOneHarmfulEnemyUntilRevived)
{
    int losses = 0;
    Gun.OnLose.Subscribe(&Gun, [&] { ++losses; });
    // A gummed enemy touches the gun without harm, so no loss is reported.
    Stand(Kind::Onigiri, {0.5f, 0.0f}).SetIsGummed(true);
    Frames(3);
    EXPECT_EQ(losses, 0);

    Stand(Kind::Onigiri, {-0.5f, 0.0f});
    Stand(Kind::Onigiri, {0.0f, 0.5f});
    Frames(3);
    // Two enemies touch the gun over three frames, but the loss is reported once until
    // ReviveAfterHit.
    EXPECT_EQ(losses, 1);

    Gun.ReviveAfterHit();
    Spawn(Kind::Onigiri, {0.0f, -2.0f});
    EXPECT_TRUE(WaitUntil([&] { return losses == 2; }));
}

TEST_F(GunTest, TheFireConeReplacesTheShotsAndFollowsTheAim)
{
    auto& cone = Object::Create("Cone").Add<RecordingCone>();
    // The gun asks this function for its cone. The returned reference stays valid because the cone
    // belongs to an object of its own.
    Gun.CreateFireCone = [&]() -> player::IFireCone& { return cone; };
    OpenFire();
    Gun.UsePowerUp(PowerUpType::BOMB);
    // A bomb is a power-up too, but it leaves the shots going; only the fire breath replaces them.
    EXPECT_GT(ShotsIn(1.1f), 0);

    Gun.UsePowerUp(PowerUpType::FIRE_BREATH);
    EXPECT_GT(cone.Damage, 0);
    AimAt({0.0f, 1.0f});
    EXPECT_NEAR(cone.GetObject().Rotation(), 90.0f, 0.01f);
    // The name carries the sector and its bounds in tenths of a degree: 90 lies in sector 3, from
    // 67.5 to 112.5.
    EXPECT_EQ(Pose(), "fire3_675_1125");
    EXPECT_EQ(ShotsIn(2.0f), 0);

    Gun.StopCurrentPowerUp();
    Gun.StopCurrentPowerUp();
    // The second stop finds no power-up running and must not end the cone again.
    EXPECT_EQ(cone.Endings, 1);
    EXPECT_EQ(Pose(), "shuriken3_675_1125");
    EXPECT_GT(ShotsIn(1.0f), 0);
}

TEST_F(GunTest, PosesFollowTheAimOnceTheEntryIsOver)
{
    Gun.SetRotate(0.0f);
    EXPECT_EQ(Pose(), "appear");
    Wait(1.0f);
    // The angle of 0 set during the entry does not show. The figure starts in sector 7, from 247.5
    // to 292.5 degrees, which is around -90.
    EXPECT_EQ(Pose(), "shuriken7_2475_2925");

    // Eight sectors of 45 degrees, with the lower bound belonging to the sector: 22.4 is still 1
    // and 22.5 is already 2. Negative angles go round, so -157.5 is 202.5 and begins sector 6, and
    // both 180 and -180 fall into 5.
    const std::pair<float, char> sectors[] = {{-22.5f, '1'},  {22.4f, '1'},  {22.5f, '2'},   {90.0f, '3'},
                                              {157.4f, '4'},  {180.0f, '5'}, {-180.0f, '5'}, {-157.5f, '6'},
                                              {-112.5f, '7'}, {-22.6f, '8'}};
    for (const auto& [type, stem] : {std::pair{PowerUpType::NORMAL, "shuriken"},
                                     {PowerUpType::DOUBLE_THROW, "shuriken"},
                                     {PowerUpType::FIRE_BREATH, "fire"}}) {
        Gun.SetPowerUpType(type);
        for (const auto& [angle, sector] : sectors) {
            Gun.SetRotate(angle);
            EXPECT_TRUE(Pose().starts_with(std::string(stem) + sector)) << angle << ": " << Pose();
            // The double throw shares its stem with the normal shot, and the ending _back tells
            // them apart.
            EXPECT_EQ(Pose().ends_with("_back"), type == PowerUpType::DOUBLE_THROW);
        }
    }
}

TEST_F(GunTest, AnEarlySpecialAttackWaitsForItsStance)
{
    Gun.PrepareSpecialAttack();
    // The attack is asked for while the stance is still appearing. It is kept, and plays when the
    // stance is reached.
    Gun.UseSpecialAttack({}, true);
    EXPECT_EQ(Pose(), "special_appear");
    Wait(1.0f);
    EXPECT_EQ(Pose(), "special_use");
    Gun.CancelSpecialAttack();
    EXPECT_EQ(Pose(), "shuriken7_2475_2925");

    Gun.PrepareSpecialAttack();
    Wait(1.0f);
    // Without a call to UseSpecialAttack the same second ends in the idle stance instead.
    EXPECT_EQ(Pose(), "special_idle");
    Gun.GameOver();
    Wait(1.0f);
    EXPECT_EQ(Pose(), "over_idle");
}

TEST_F(GunTest, WearsTheKatanaOnlyOnceItIsUnlocked)
{
    const Picture katana = Figure.Attachment("katana");
    Profile().SetUnlockKatana(false);
    // The figure is dressed in Init, so the changed profile shows only after this call.
    Gun.Init(2.0f, -90.0f, 1, 0.0f);
    EXPECT_FALSE(Figure.Attachment("katana") == katana);
}

TEST_F(GunTest, StepsBehindAndBeforeAnEnemy)
{
    const int usual = Figure.SortingOrder();
    battle::Block& block = Stand(Kind::Onigiri, {0.0f, 4.0f});
    Frames();
    Gun.Backward(&block.GetObject());
    EXPECT_EQ(Figure.SortingOrder(), block.Rig().SortingOrder() - 1);
    Gun.Forward(&block.GetObject());
    EXPECT_EQ(Figure.SortingOrder(), block.Rig().SortingOrder() + 1);
    // Init undoes the steps: the sorting order returns to the one the figure had before.
    Gun.Init(2.0f, -90.0f, 1, 0.0f);
    EXPECT_EQ(Figure.SortingOrder(), usual);
}

} // namespace
