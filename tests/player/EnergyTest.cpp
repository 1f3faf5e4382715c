/*
 * Checks the energy bar and the circle that feeds it: enemies killed inside the circle charge the
 * bar, it leaks until it is full, and a special attack then empties it. Enter places an enemy with
 * one hit point and lets two frames pass, after which a test kills or removes it and reads the
 * bar. Fillings and Drainings count the bar's two events.
 */
#include "support/PlayerTest.h"

using namespace engine;

namespace {

class EnergyTest : public PlayerTest {
protected:
    EnergyTest()
    {
        Bar.Init(0.0f, 100.0f, 1.0f, AttackSeconds, data::SpecialAttackType::KATANA_BASIC);
        Bar.OnMaxEnergy.Subscribe(&Bar, [this] { ++Fillings; });
        Bar.OnFinishCooldown.Subscribe(&Bar, [this] { ++Drainings; });
    }

    battle::Block& Enter(Vec2 position = {2.0f, -1.0f})
    {
        battle::Block& block = Stand(Kind::Onigiri, position, 1);
        Frames(2);
        return block;
    }

    int Orbs() const { return Effects.Count(battle::Effect::Type::ENERGY); }

    player::EnergyBar& Bar = Player.EnergyBar;
    const float Charge = Tables().BlockConfig().EnergyValue;
    int Fillings = 0;
    int Drainings = 0;
};

TEST_F(EnergyTest, OnlyAKillInsideTheCircleFeedsTheBar)
{
    // Three ways to go without feeding the bar: killed outside the circle, destroyed inside it
    // without damage, and swept away by the second chance.
    Enter({5.0f, 0.0f}).Health().ApplyDamage(1);
    Enter().Destroyer().DoDestroy();
    Enter();
    Await(Field.DoOneMoreChance(Rect::Around({}, Vec2(8.0f)), 0.1f));
    EXPECT_EQ(Bar.Current(), 0.0f);
    EXPECT_EQ(Orbs(), 0);

    Enter().Health().ApplyDamage(1);
    EXPECT_EQ(Bar.Current(), Charge);
    // The same enemy, back from its pool and gone again, leaves the flying orb alone.
    Enter({5.0f, 0.0f}).Destroyer().DoDestroy();
    EXPECT_EQ(Orbs(), 1);
    Wait(0.5f);
    EXPECT_EQ(Orbs(), 0);
}

TEST_F(EnergyTest, NothingIsChargedBeforeTheKatanaIsUnlocked)
{
    Profile().SetUnlockKatana(false);
    Player.EnergyCircle.Init();
    EXPECT_FALSE(Enter().Energy);
    EXPECT_FALSE(Bar.GetObject().IsActiveSelf());
}

TEST_F(EnergyTest, AnOutfitChangesTheReachAndTheCharge)
{
    Object& label = Object::Create("Level");
    label.SetLocalPosition({0.0f, -Player.EnergyCircle.GetRadiusSize()});
    Player.EnergyCircle.SetLevelPanel(label);
    Player.EnergyCircle.Init(3.5f, 6.0f, 1.0f);
    // The enemy's centre, at 3.9, lies outside the radius of 3.5, yet it counts because its body
    // reaches into the circle.
    Enter({3.9f, 0.0f}).Health().ApplyDamage(1);
    EXPECT_EQ(Bar.Current(), 6.0f);
    EXPECT_FLOAT_EQ(label.LocalPosition().y, -3.5f);
}

TEST_F(EnergyTest, LeaksUntilFullThenWaitsForTheAttackAndRunsEmpty)
{
    Bar.LoadData(99.0f);
    // The bar is not full, so this does nothing and the leak of 1 a second goes on: 99 becomes 96
    // after three seconds.
    Bar.UseSpecialAttack();
    Wait(3.1f);
    EXPECT_EQ(Bar.Current(), 96.0f);

    Enter().Health().ApplyDamage(1);
    Wait(3.0f);
    // The charge is cut off at the maximum, and a full bar no longer leaks during the three
    // seconds.
    EXPECT_EQ(Bar.Current(), 100.0f);

    Bar.UseSpecialAttack();
    Wait(5.0f);
    // Half is left after 5 seconds, so the attack drains the bar over 10, and the next wait passes
    // that end.
    EXPECT_NEAR(Bar.GetValue(), 0.5f, 0.01f);
    Wait(5.1f);
    EXPECT_EQ(Bar.Current(), 0.0f);
    EXPECT_EQ(Fillings, 1);
    EXPECT_EQ(Drainings, 1);

    Bar.LoadData(100.0f);
    Frames();
    // Loading a full bar reports it as full again, so a restored game hears the event too.
    EXPECT_EQ(Fillings, 2);
}

} // namespace
