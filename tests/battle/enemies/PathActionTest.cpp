/*
 * Follows blocks that do something once on their way to the centre: going invisible, jumping to
 * the opposite side, or splitting in two. The tests spawn a block at a known point, let game time
 * run until its component reports the action, and then compare position and health with values
 * worked out from the start point. That start decides where the action falls, so a changed spawn
 * position or configured share changes the expected coordinates too.
 */
#include "EnemyTest.h"
#include "battle/enemies/BlockInvisible.h"
#include "battle/enemies/BlockSplit.h"
#include "battle/enemies/BlockTeleport.h"
#include "battle/health/HealthDisplay.h"
#include "engine/render/WorldText.h"

using namespace battle;
using namespace engine;

using PathActionTest = EnemyTest;

TEST_F(PathActionTest, MochiVanishesOnceAndLetsShurikensThrough)
{
    Tune(Kind::MochiMizuSakura);
    Block& block = Spawn(Kind::MochiMizuSakura, {0, 8});
    auto& mochi = block.GetObject().Get<BlockInvisible>();
    // The way from y = 8 to the centre is 8 long and a quarter of it is 2, hence the vanishing at
    // y = 6. The 2.0 is the hidden time in seconds: still hidden after 1.9, turning back 0.2
    // later.
    mochi.Init({}, 0.25f, 2.0f);
    mochi.Arm();

    ASSERT_TRUE(WaitUntil([&] { return mochi.IsInvisible(); }));
    EXPECT_NEAR(block.Position().y, 6.0f, 0.05f);
    Throw({-3, 6}, {1, 0});
    Wait(1.9f);
    EXPECT_EQ(block.Health().Current(), 10);
    EXPECT_TRUE(block.Rig().IsPlaying("mochi_invisible"));
    EXPECT_EQ(block.HealthDisplay().Text().Alpha(), 0.0f);

    Wait(0.2f);
    EXPECT_TRUE(block.Rig().IsPlaying("mochi_transform2"));
    // Arming again must have no effect, so the strike below lands and takes 10 to 9.
    mochi.Arm();
    Wait(1.5f);
    Strike(block, 1, {1, 0});
    EXPECT_EQ(block.Health().Current(), 9);
    EXPECT_TRUE(block.Rig().IsPlaying("mochi_hit"));
}

TEST_F(PathActionTest, MochiThatWasStoppedEarlyNeverVanishes)
{
    Block& block = Spawn(Kind::MochiMizuSakura, {7.5f, 0});
    Wait(0.5f);
    auto& mochi = block.GetObject().Get<BlockInvisible>();
    mochi.StopInvisibleNow();
    mochi.Arm();
    EXPECT_FALSE(WaitUntil([&] { return mochi.IsInvisible(); }, 7.0f));
}

TEST_F(PathActionTest, NegikiriIsArmedByTheEdgeAndComesBackMirrored)
{
    // At 0.4 of the way, 0.6 of the start is left: (7.5, 2.5) becomes (4.5, 1.5).
    Config().TeleportDistance = 0.4f;
    Block& block = Spawn(Kind::NegikiriSakura, {7.5f, 2.5f});
    auto& negikiri = block.GetObject().Get<BlockTeleport>();
    ASSERT_TRUE(WaitUntil([&] { return negikiri.HasTeleport(); }));
    const Vec2 left = block.Position();
    EXPECT_THAT(left, IsAround(Vec2(4.5f, 1.5f), 0.1f));

    block.Health().ApplyDamage(1);
    Wait(0.8f);
    EXPECT_THAT(block.Position(), IsAround(-left, 0.001f));
    EXPECT_FALSE(block.Collider().IsEnabled());
    Wait(1.0f);
    EXPECT_TRUE(block.Collider().IsEnabled());
    EXPECT_LT(Length(block.Position()), Length(left) - 0.4f);
}

TEST_F(PathActionTest, TamagoSplitsOnceIntoHalvesWithItsWholeScore)
{
    // The block with 7 health splits into halves of 3, while the one with 1 stays whole. That
    // leaves three blocks on the field.
    Block& whole = Spawn(Kind::Tamago, {0, 12.5f}, 7);
    Block& weak = Spawn(Kind::Tamago, {0, -12.5f}, 1);
    const int score = whole.Score();
    whole.SetWaveId(4);
    ASSERT_TRUE(WaitUntil([&] { return whole.GetObject().Get<BlockSplit>().HasSplit(); }));
    const Vec2 spot = whole.Position();
    whole.Health().ApplyDamage(1);
    ASSERT_TRUE(WaitUntil([&] { return Field.CountBlocks() == 3; }, 1.0f));

    const auto blocks = Field.GetAllBlocks();
    EXPECT_EQ(blocks[0], &weak);
    EXPECT_THAT(blocks[1]->Position(), IsAround(spot - Vec2(0.7f, 0), 0.05f));
    EXPECT_THAT(blocks[2]->Position(), IsAround(spot + Vec2(0.7f, 0), 0.05f));
    for (Block* half : {blocks[1], blocks[2]}) {
        EXPECT_EQ(half->Health().Current(), 3);
        EXPECT_EQ(half->Score(), score);
        EXPECT_EQ(half->WaveId(), 4);
        half->EnterField();
    }
    Wait(6.0f);
    EXPECT_EQ(Field.CountBlocks(), 3);
    EXPECT_LT(blocks[1]->Position().y, spot.y - 3.0f);
}

TEST_F(PathActionTest, RestoredBlockMeasuresFromItsSavedStart)
{
    Config().SplitDistance = 0.5f;
    Block& block = Spawn(Kind::Tamago, {0, 6});
    auto& split = block.GetObject().Get<BlockSplit>();
    // Half of the saved way from y = 10 ends at 5. Measured from the spawn at y = 6 it would be 3.
    split.LoadData({.StartPosition = Vec2{0, 10}, .IsTriggerSplit = true});
    ASSERT_TRUE(WaitUntil([&] { return split.SaveData().HasSplit; }));
    EXPECT_NEAR(block.Position().y, 5.0f, 0.05f);
}
