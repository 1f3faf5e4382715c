/*
 * Tests how enemies move and how their looks follow. Blocks are spawned walking, then followed by
 * time or by frame, and several are frozen, moved or cleared on the way to see what they carry on
 * from. Numbers in the record are tuned to speed 1 where a distance is checked against time.
 */
#include "EnemyTest.h"
#include "battle/enemies/BlockSpiral.h"
#include "battle/enemies/SpriteEnemyView.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"

using namespace battle;
using namespace engine;

using MoversTest = EnemyTest;

TEST_F(MoversTest, KakigoriSpiralsInAndCarriesOnFromWhereItWasPut)
{
    Tune(Kind::Kakigori);
    Config().SpiralRunAround = 1.0f;
    Block& block = Spawn(Kind::Kakigori, {5, 0});
    EXPECT_FALSE(block.CanMerged());
    Wait(1.0f);
    // One second in, the block has turned 60 degrees and come in from 5 to 4.095. By now it can
    // also merge, which it could not when it appeared.
    EXPECT_THAT(block.Position(), IsAround(Direction(60) * 4.095f, 0.01f));
    EXPECT_TRUE(block.CanMerged());

    const int token = block.BlockMove().Freeze();
    // Moved while frozen. On release it must go on from here, not jump back to its old spiral,
    // hence the small tolerance one frame later.
    block.GetObject().SetPosition({0, -6});
    Wait(1.0f);
    block.BlockMove().Unfreeze(token);
    Frames();
    EXPECT_THAT(block.Position(), IsAround(Vec2(0, -6), 0.15f));
    EXPECT_TRUE(WaitUntil([&] { return Length(block.Position()) < 0.1f; }, 12.0f));
}

TEST_F(MoversTest, ZigZagKeepsItsSpeedAlongEveryPathAndHoldsShortOfTheTarget)
{
    struct Case {
        data::MovePathType path;
        // The side offset when the block has come down 1.5 units, half a wave: a sine is back on
        // the middle line there, a zigzag is at its widest.
        float sideAtHalfWave;
        float widest;
    };
    using enum data::MovePathType;
    for (const Case& c : {Case{Sine, 0, 2}, Case{ZigZag, 2, 2}, Case{Straight, 0, 0}}) {
        Tune(Kind::ZigZagSushi).ZigZagPathType = c.path;
        Block& block = Spawn(Kind::ZigZagSushi, {0, 10});
        ASSERT_TRUE(WaitUntil([&] { return block.Position().y <= 8.5f; }));
        EXPECT_NEAR(block.Position().x, c.sideAtHalfWave, 0.03f);

        float walked = 0.0f;
        float widest = 0.0f;
        // Sums the path itself, not the way down. At speed 1 and 60 frames a second, 480 frames
        // make 8 units, whatever the shape.
        for (int frame = 0; frame < 480; ++frame) {
            const Vec2 before = block.Position();
            Frames();
            walked += Distance(before, block.Position());
            widest = std::max(widest, std::abs(block.Position().x));
        }
        EXPECT_NEAR(walked, 8.0f, 0.1f);
        EXPECT_NEAR(widest, c.widest, 0.03f);
        Wait(25.0f);
        EXPECT_NEAR(block.Position().y, 0.2f, 0.001f);
        Field.RemoveAll();
    }
}

TEST_F(MoversTest, TakoSwaysAtItsHoldDistance)
{
    Tune(Kind::TakoNigiri);
    Block& tako = Spawn(Kind::TakoNigiri, {0, 8});
    Wait(Pi / 4.0f);
    EXPECT_NEAR(tako.Position().x, 1.5f, 0.15f);
    Wait(10.0f);
    const Vec2 before = tako.Position();
    Wait(1.5f);
    // It keeps 2.5 from the middle yet has moved on, so it sways around the target and not towards
    // it.
    EXPECT_NEAR(Length(tako.Position()), 2.5f, 0.05f);
    EXPECT_GT(Distance(before, tako.Position()), 0.5f);
}

TEST_F(MoversTest, RiceballSmokesOnlyWhileItRunsAndChangesItsDance)
{
    Block& block = Spawn(Kind::DashingRiceball, {0, 9});
    const auto& puffs = *block.GetObject().FindInChildren<Particles>();
    Wait(0.5f);
    EXPECT_TRUE(puffs.IsEmitting());
    const int token = block.BlockMove().Freeze();
    Wait(1.2f);
    // Not alive is more than not emitting: the puffs already in the air have faded as well.
    EXPECT_FALSE(puffs.IsAlive());
    block.BlockMove().Unfreeze(token);
    Frames(2);
    EXPECT_TRUE(puffs.IsEmitting());

    std::set<std::string> dances;
    // Were the four dances equally likely, 40 lives would miss one of them about 4 times in
    // 100,000.
    for (int life = 0; life < 40; ++life) {
        Field.RemoveAll();
        dances.insert(Spawn(Kind::DashingRiceball, {0, 9}).Rig().Current()->Name());
    }
    EXPECT_EQ(dances.size(), 4u);
}

TEST_F(MoversTest, ABossKeepsItsSizeOnTopOfItsKindsWidth)
{
    Object& captain = Spawn(Kind::CaptainSushi, {0, 9}).GetObject();
    // Doubles the size from outside, on top of the kind's 1.3. The frames that follow must neither
    // reset it nor apply the 1.3 again: 2 x 1.3 = 2.6.
    captain.SetLocalScale(captain.LocalScale() * 2.0f);
    Frames(3);
    EXPECT_NEAR(captain.LocalScale().x, 2.6f, 0.001f);
}

TEST_F(MoversTest, SpriteViewStandsInForTheRigAndPulses)
{
    Object& object = Stand(Kind::Onigiri, {0, 5}).GetObject();
    Object& body = object.AddChild("Body");
    object.Add<SpriteEnemyView>(object.Get<Block>(), body.Add<Sprite>({.picture = "enemies/onigiri"}));
    // The view is added to a block in use, which is then cleared and stood up again. The second
    // block has to be the same object, as body is read below.
    Field.RemoveAll();

    Block& block = Stand(Kind::Onigiri, {0, 5});
    Wait(0.7f);
    EXPECT_EQ(block.Rig().Alpha(), 0.0f);
    EXPECT_NEAR(body.LocalScale().x, 1.12f, 0.005f);
    block.Health().ApplyDamage(1);
    Frames(3);
    // A hit swells the body beyond the 1.12 it had before.
    EXPECT_GT(body.LocalScale().x, 1.2f);
}
