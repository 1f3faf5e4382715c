/*
 * Tests the kinds that act on their surroundings: beams, shoves, trapped balls, shields, wrappers
 * and ink. A typical test stands blocks at exact spots, strikes or waits, and reads health,
 * position or the playing clip. Distances and waits are chosen just inside and just outside a
 * limit, so changing a reach or a clip's length means changing these numbers too. Several tests
 * tune the kind's record first, because a block must be spawned after its numbers are set.
 */
#include "EnemyTest.h"
#include "battle/enemies/BlockAbsorb.h"
#include "battle/enemies/BlockShield.h"
#include "battle/enemies/BlockWrapper.h"
#include "battle/enemies/InkScreenOverlay.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace battle;
using namespace engine;

using FightingKindsTest = EnemyTest;

// Blocks stand with 10 hit points unless told otherwise. The beam along the row y = 4 reaches a
// block 0.8 off it and misses one 0.85 off. The one-point block in the column dies, which leaves
// five of six.
TEST_F(FightingKindsTest, LaserBurnsItsRowAndColumnAndOutlastsItsLastBeam)
{
    Block& laser = Stand(Kind::LaserSushi, {0, 4}, 3);
    Block& grazed = Stand(Kind::Onigiri, {-4, 4.8f});
    Block& missed = Stand(Kind::Onigiri, {4, 4.85f});
    Block& otherLaser = Stand(Kind::LaserSushi, {0, -6});
    Block& besideOtherLaser = Stand(Kind::Onigiri, {4, -6});
    Stand(Kind::Onigiri, {0, 8}, 1);

    Strike(laser);
    EXPECT_EQ(grazed.Health().Current(), 9);
    EXPECT_EQ(otherLaser.Health().Current(), 9);
    EXPECT_EQ(missed.Health().Current(), 10);
    // The second laser was burnt by the beam, yet its own row is unharmed: a beam does not set off
    // another laser.
    EXPECT_EQ(besideOtherLaser.Health().Current(), 10);
    EXPECT_EQ(Field.CountBlocks(), 5);

    // One strike and then two use up the laser's 3 points. The last one still fires a beam, and
    // the dead laser stays on the field for between 0.2 and 0.4 s.
    Strike(laser, 2);
    EXPECT_EQ(grazed.Health().Current(), 8);
    Wait(0.2f);
    EXPECT_EQ(Field.CountBlocks(), 5);
    Wait(0.2f);
    EXPECT_EQ(Field.CountBlocks(), 4);
}

TEST_F(FightingKindsTest, UniReddensThenShovesAndRests)
{
    Tune(Kind::Uni);
    Block& uni = Stand(Kind::Uni, {0, 5});
    // Centre distance at which the two shapes just touch. Gaps in this test are added to it.
    const float touching = uni.Collider().Radius() + 0.7f;
    // A gap of 0.45 is near enough to redden the uni, but the neighbour has not been shoved after
    // half a second.
    Block& neighbour = Stand(Kind::Onigiri, {touching + 0.45f, 5});
    Wait(0.5f);
    EXPECT_NEAR(uni.Rig().DarkTint().r, 0.5f, 0.02f);

    // Two blocks that must hold their place while the neighbour is shoved: one through its
    // wrapper, the other through the flag on the block itself.
    Block& immune = Stand(Kind::Onigiri, {-touching, 5});
    immune.GetObject().Add<BlockWrapper>().SetParams(WrapperParams{.PushImmune = true});
    Block& boss = Stand(Kind::Onigiri, {0, 5 + touching});
    boss.SetDisplacementImmune(true);
    neighbour.GetObject().SetPosition({touching, 5});
    ASSERT_TRUE(WaitUntil([&] { return neighbour.IsCcFrozen(); }, 0.5f));
    Wait(0.3f);
    EXPECT_FALSE(neighbour.IsCcFrozen());
    // The shove ends at a gap of 0.6, the radius within which the uni reddens.
    EXPECT_THAT(neighbour.Position(), IsAround(Vec2(touching + 0.6f, 5), 0.001f));
    EXPECT_EQ(immune.Position(), Vec2(-touching, 5));
    EXPECT_EQ(boss.Position(), Vec2(0, 5 + touching));

    // Back in contact, the neighbour is left alone while the uni rests: the next shove comes
    // between 4.5 and 5.2 s after this line.
    neighbour.GetObject().SetPosition({touching, 5});
    EXPECT_FALSE(WaitUntil([&] { return neighbour.IsCcFrozen(); }, 4.5f));
    EXPECT_TRUE(WaitUntil([&] { return neighbour.IsCcFrozen(); }, 0.7f));
}

TEST_F(FightingKindsTest, UniSparesATargetThatWasHandedOutAgain)
{
    Block& uni = Stand(Kind::Uni, {0, 5});
    Block& first = Stand(Kind::Onigiri, {1, 5});
    ASSERT_TRUE(WaitUntil([&] { return uni.Rig().IsPlaying("uni_push"); }, 0.5f));
    first.Health().ApplyDamage(10);
    Block& second = Stand(Kind::Onigiri, {3, -5});
    // Shows that the new block is the same object as the dead one. The uni picked its target
    // before the kill, so a bare pointer would now lead it to shove a block that stands far away.
    ASSERT_EQ(&first, &second);
    Wait(1.0f);
    EXPECT_EQ(second.Position(), Vec2(3, -5));
}

TEST_F(FightingKindsTest, GummyBearReleasesWhatItTrappedLikeTheFirst)
{
    // At rate 1 every hit is absorbed, which leaves nothing to chance.
    Config().BlockAbsorbRate = 1.0f;
    Block& bear = Stand(Kind::Gummybear, {0, 5}, 6);
    Throw({0, 2}, {0, 1}, {.damage = 2, .speed = 12});
    Wait(0.5f);
    Throw({0, 2}, {0, 1});
    Wait(0.5f);
    EXPECT_EQ(FlyingBalls(), 0);
    // 6 - 2 - 1 = 3: a trapped ball still does its damage.
    EXPECT_EQ(bear.Health().Current(), 3);
    EXPECT_EQ(bear.GetObject().Get<BlockAbsorb>().SaveData().TrappedShuriken, 2);

    // Kills the bear and is let go with the two others. All three leave with the first ball's
    // damage 2 and speed 12, although the second was thrown with default values and this one with
    // damage 3.
    Throw({0, 2}, {0, 1}, {.damage = 3});
    ASSERT_TRUE(WaitUntil([&] { return Field.CountBlocks() == 0; }, 1.0f));
    EXPECT_EQ(FlyingBalls(), 3);
    for (const Ball* ball : Arena.GetObject().FindAllInChildren<Ball>()) {
        EXPECT_EQ(ball->Damage(), 2);
        EXPECT_NEAR(Length(ball->Director()), 12.0f, 0.01f);
    }
}

TEST_F(FightingKindsTest, ShieldFacesTheMiddleAndStopsOnlyWhatComesFromThere)
{
    struct Case {
        Vec2 position;
        Vec2 shielded;
        const char* idle;
    };
    // The ring is taller than wide, so (4, 5) counts as being at its side.
    for (const Case& c : {Case{{1, 6}, {0, -1}, "shield_sushi2_idle"}, Case{{1, -6}, {0, 1}, "shield_sushi3_idle"},
                          Case{{4, 5}, {-1, 0}, "shield_sushi1_idle"}, Case{{-3, 0}, {1, 0}, "shield_sushi1_idle"}}) {
        Block& block = Stand(Kind::ShieldSushi, c.position);
        EXPECT_TRUE(block.Rig().IsPlaying(c.idle));
        // Both sides share one clip, mirrored when the shield points left.
        EXPECT_EQ(block.Rig().FlipX(), c.shielded.x < 0);
        Strike(block, 1, c.shielded);
        EXPECT_EQ(block.Health().Current(), 10);
        // A strike at a right angle to the shield goes through, so the block drops from 10 to 9.
        Strike(block, 1, Perpendicular(c.shielded));
        EXPECT_EQ(block.Health().Current(), 9);
        Field.RemoveAll();
    }
}

TEST_F(FightingKindsTest, WrapperAddsHitPointsAndLeavesTheBlockOpenToDamage)
{
    Block& block = Stand(Kind::Onigiri, {0, 5}, 7);
    Frames(3);
    // Added to a block that has already run for some frames. Its 3 extra points raise both the
    // maximum and the current health, from 7 to 10, and the strike then takes one.
    block.GetObject().Add<BlockWrapper>().SetParams(WrapperParams{.StunImmune = true});
    Frames(3);
    Strike(block);
    EXPECT_EQ(block.Health().Max(), 10);
    EXPECT_EQ(block.Health().Current(), 9);
    EXPECT_TRUE(block.IsStunImmune());
    EXPECT_FALSE(block.IsPushImmune());
}

TEST_F(FightingKindsTest, TakoInksTheScreenOnItsBeatUnlessItIsHeldOrDead)
{
    Tune(Kind::TakoNigiri);
    Block& tako = Spawn(Kind::TakoNigiri, {0, 8});
    const auto blobs = [&] { return Arena.Ink().GetObject().FindAllInChildren<ui::Image>(); };
    // Held for 2 s and then free for 3.2 s, the tako is in its attack clip but has not inked yet.
    // The three blobs arrive within the next 1.4 s.
    const int token = tako.BlockMove().Freeze();
    Wait(2.0f);
    tako.BlockMove().Unfreeze(token);
    Wait(3.2f);
    EXPECT_TRUE(tako.Rig().IsPlaying("tako_attack"));
    EXPECT_TRUE(blobs().empty());

    Wait(1.4f);
    ASSERT_EQ(blobs().size(), 3u);
    const float diameter = 3.0f * Camera::Main().PixelsPerUnit();
    for (const ui::Image* blob : blobs()) {
        EXPECT_EQ(blob->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(blob->GetRect().Width(), diameter);
        // A blob's centre stays 0.3 diameters inside the 540 mark. As its radius is 0.5 diameters,
        // at most 0.2 of it runs over.
        EXPECT_LE(std::abs(blob->GetObject().Position().x), 540.0f - 0.3f * diameter);
    }

    ASSERT_TRUE(WaitUntil([&] { return tako.Rig().IsPlaying("tako_attack"); }, 2.0f));
    // Killed in the middle of its attack, so no new ink may come: the count stays at the three old
    // blobs, which then fade.
    tako.Health().ApplyDamage(10);
    Wait(1.0f);
    EXPECT_EQ(blobs().size(), 3u);
    Wait(1.2f);
    EXPECT_TRUE(blobs().empty());
}

TEST_F(FightingKindsTest, UniReddensOnlyWithinThePushRadiusOfItsShape)
{
    Tune(Kind::Uni);
    Block& uni = Stand(Kind::Uni, {0, 5});
    const float touching = uni.Collider().Radius() + 0.7f;
    Block& neighbour = Stand(Kind::Onigiri, {touching + 2.0f, 5});
    struct Case {
        Vec2 direction;
        float gap;
        bool reddens;
    };
    // Along a diagonal the boxes of two round enemies come nearer than their shapes do.
    const float diagonal = std::sqrt(0.5f);
    for (const Case& c :
         {Case{{1, 0}, 0.59f, true}, Case{{1, 0}, 0.61f, false}, Case{{diagonal, diagonal}, 0.59f, true},
          Case{{diagonal, diagonal}, 0.61f, false}, Case{{0, -1}, 0.4f, true}}) {
        // The direction has length 1, so the gap is measured along the line between the centres.
        // The limit lies between 0.59 and 0.61 in the diagonal too.
        neighbour.GetObject().SetPosition(uni.Position() + c.direction * (touching + c.gap));
        // Gives the tint time to change. Expected results alternate from case to case, so a tint
        // that got stuck would fail.
        Wait(0.3f);
        EXPECT_EQ(uni.Rig().DarkTint().r > 0.0f, c.reddens) << c.direction.x << " " << c.gap;
    }
}
