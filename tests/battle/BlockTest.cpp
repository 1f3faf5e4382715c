/*
 * Follows single blocks through their life: walking in, being hit, held or blown back, dying and
 * coming out of the pool again. Spawn and Stand place a block with 10 hit points unless a test
 * gives another number. The tests then act on its health, movement and animation and let time pass
 * with Frames or Wait before they look. The last two deal with drawing: how bodies and numbers
 * overlap, and how a number is kept on the screen.
 */
#include "battle/blocks/BlockAnimation.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/blocks/BlockPool.h"
#include "battle/health/HealthDisplay.h"
#include "data/saves/GameDataService.h"
#include "engine/animation/Rig.h"
#include "engine/render/Picture.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Camera.h"
#include "support/BattleTest.h"

using namespace battle;
using namespace engine;

namespace {

using BlockTest = BattleTest;

TEST_F(BlockTest, WalksInBecomesVulnerableInViewAndArrivesOnce)
{
    Block& block = Spawn(Kind::Onigiri, {7.5f, 0});
    int arrivals = 0;
    block.BlockMove().OnComplete.Subscribe(&Arena, [&] { ++arrivals; });
    // Two frames in, the block is still out of view near x 7.5, and a hit takes nothing from its
    // 10 points.
    Frames(2);
    block.Health().ApplyDamage(1);
    EXPECT_EQ(block.Health().Current(), 10);

    Wait(2);
    // The tolerance takes up the two extra frames from above. At a speed of 0.5, say, the block
    // would be near x 6.5.
    EXPECT_NEAR(block.Position().x, 7.5f - 2 * block.ConfigData()->BlockSpeed, 0.05f);
    EXPECT_TRUE(block.Health().CanAffect());
    Wait(10);
    // Set back after its arrival, the block has room to walk in once more, which must not be
    // announced again.
    block.GetObject().SetPosition({1, 0});
    Wait(3);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(BlockTest, EveryKindIdlesTakesHitsAndBursts)
{
    for (const BlockKind& kind : BlockKinds()) {
        SCOPED_TRACE(kind.Rig);
        // Held through a Ref, the block can later be asked whether it is still live, which a plain
        // reference cannot tell.
        const Ref block(Stand(kind.Type, {0, 5}));
        // Compares addresses, so the lookup must return this very entry of the table and not an
        // equal copy.
        EXPECT_EQ(&KindOf(block->BlockType()), &kind);
        // The blank put in front shows that an id is still recognised with leading space.
        EXPECT_EQ(Block::TryTypeFromId(" " + Block::IdFromType(kind.Type)), kind.Type);
        Wait(0.5f);
        ASSERT_NE(block->Rig().Current(), nullptr);
        EXPECT_THAT(block->Rig().Current()->Name(), testing::EndsWith("idle"));

        // From behind, where no shield is.
        Strike(*block, 1, {0, 1});
        EXPECT_EQ(block->HealthDisplay().Text().Text(), "9");
        EXPECT_GT(block->Rig().GlowPhase(), 0.9f);

        block->Health().ApplyDamage(100);
        EXPECT_EQ(Effects.Count(kind.DestroyEffect), 1);
        Wait(1);
        EXPECT_FALSE(block.Live());
        EXPECT_EQ(Effects.Count(kind.DestroyEffect), 0);
        Field.RemoveAll();
    }
    // A missing animation would show in the log and not stop the loop, so the log is searched once
    // after all kinds have played.
    EXPECT_EQ(Logged("missing anim"), 0);
}

TEST_F(BlockTest, EachHitRestartsTheSquashAndTheFlash)
{
    Block& block = Stand(Kind::Onigiri, {0, 5});
    block.Health().ApplyDamage(1);
    Wait(0.2f);
    // The flash fades within 0.3 s, so after 0.2 s a third is left: 1 - 0.2 / 0.3.
    EXPECT_NEAR(block.Rig().GlowPhase(), 1.0f / 3, 0.06f);
    block.Health().ApplyDamage(1);
    EXPECT_EQ(block.Rig().GlowPhase(), 1);
    Wait(0.2f);
    // This is 0.2 s after the second hit but 0.4 s after the first. The first hit's animation
    // would be over by now, as the check 0.35 s after the second shows.
    EXPECT_TRUE(block.Rig().IsPlaying("sushi_hit"));
    Wait(0.15f);
    EXPECT_TRUE(block.Rig().IsPlaying("sushi_idle"));
    EXPECT_EQ(block.Rig().GlowPhase(), 0);
}

TEST_F(BlockTest, AHitDoesNotCutAFarewellShort)
{
    const Ref block(Stand(Kind::Onigiri, {0, 5}));
    block->BlockAnimation().Disappear();
    // The farewell is already running, and the hit must not put its own animation in its place, or
    // the block might stay.
    block->Health().ApplyDamage(1);
    Wait(0.5f);
    EXPECT_FALSE(block.Live());
}

TEST_F(BlockTest, HitPointsFollowTheWaveAndAreNeverZero)
{
    const float start = Tables().BlockConfig().StartBlockHp;
    // A health of 0 is asked for and 1 is given, so a block is not born dead.
    Block& block = Spawn(Kind::Onigiri, {0, 5}, 0);
    EXPECT_EQ(block.Health().Current(), 1);
    block.Init(4, Vec2{}, 1);
    EXPECT_EQ(block.Health().Max(), 11 + start);
    // Init reads the game mode anew, so the same arguments now give 2 above the base instead of
    // 11.
    G::GameDataService().GetGameData().GameMode = data::GameModeABTesting::SpeedX2;
    block.Init(4, Vec2{}, 1);
    EXPECT_EQ(block.Health().Max(), 2 + start);
    block.ApplyWaveHealth(0);
    EXPECT_EQ(block.Health().Current(), 1);

    block.Health().ApplyDamage(1);
    EXPECT_EQ(Effects.Count(Effect::Type::BLOCK_DESTROY_RICEBALL), 1) << "one death, however often it was initialised";
}

TEST_F(BlockTest, ComesBackFromItsPoolWithNothingOfItsLastLife)
{
    Block& block = Stand(Kind::Onigiri, {0, 5});
    // From here to the fatal hit the block collects traces that must not outlive it: markers,
    // flags, a freeze, a tint, a running punch and an attached coin.
    block.Coin = BlockCoin{2};
    block.Energy = BlockEnergy{1};
    block.SetIsGummed(true);
    block.SetDisplacementImmune(true);
    block.Destroyer().SetIsWaitToCombine(true);
    block.BlockMove().Freeze();
    block.BlockAnimation().SetBaseDarkTint({1, 0, 0});
    block.PunchScale({1, 1}, 1, 10, 1);
    Effects.Spawn(Effect::Type::BLOCK_COIN).AttachTo(block);
    Frames(5);
    block.Health().ApplyDamage(10);

    // The pool has to hand out the very same object, otherwise the checks below would look at
    // another block and prove nothing.
    ASSERT_EQ(&Spawn(Kind::Onigiri, {0, 5}), &block);
    // Gives a left-over punch or flash the chance to show itself.
    Frames(2);
    EXPECT_FALSE(block.Coin || block.Energy || block.IsGummed() || block.IsPushImmune() || block.IsCcFrozen());
    EXPECT_FALSE(block.Destroyer().IsWaitToCombine());
    EXPECT_EQ(block.GetObject().LocalScale(), Vec2(1, 1));
    EXPECT_EQ(block.Rig().DarkTint(), Black);
    EXPECT_EQ(block.Rig().GlowPhase(), 0);
    EXPECT_EQ(Effects.Count(Effect::Type::BLOCK_COIN), 0);
}

TEST_F(BlockTest, PunchesDoNotAddUp)
{
    Block& block = Stand(Kind::Onigiri, {0, 5});
    block.GetObject().SetLocalScale(2);
    for (int i = 0; i < 3; ++i) {
        // A punch lasts 0.3 s and the next comes three frames later, in mid-swing. If it took the
        // scale of that moment as its resting scale, the block would not settle at 2.
        block.PunchScale({0.5f, 0.5f}, 0.3f, 6, 0.5f);
        Frames(3);
    }
    Wait(0.5f);
    EXPECT_EQ(block.GetObject().LocalScale(), Vec2(2, 2));
}

TEST_F(BlockTest, TheGateWeighsRequests)
{
    using enum ActivePriority;
    struct Case {
        std::vector<std::pair<bool, ActivePriority>> requests;
        bool walks = false;
    };
    // An opening has to weigh enough for what was closed: Freeze does not lift a SpecialAttack,
    // Teleport lifts a Pause but not a Freeze, and Force lifts both a Freeze and a SpecialAttack.
    // Opening Pause brings back what held before it, so the block walks after a released Freeze
    // and stays put under one still in force.
    const Case cases[]{
        {{{false, Freeze}, {false, SpecialAttack}, {true, Freeze}}, false},
        {{{false, Freeze}, {false, SpecialAttack}, {true, Freeze}, {true, SpecialAttack}}, true},
        {{{false, Pause}}, false},
        {{{false, Pause}, {true, Pause}}, true},
        {{{false, Freeze}, {true, Freeze}, {false, Pause}}, false},
        {{{false, Freeze}, {true, Freeze}, {false, Pause}, {true, Pause}}, true},
        {{{false, Teleport}, {true, Teleport}, {false, Pause}}, false},
        {{{false, Freeze}, {false, Pause}, {true, Pause}}, false},
        {{{false, Pause}, {true, Teleport}}, true},
        {{{false, Freeze}, {true, Teleport}}, false},
        {{{false, Freeze}, {false, SpecialAttack}, {true, Force}}, true},
    };
    BlockMove& move = Spawn(Kind::Onigiri, {0, 5}).BlockMove();
    for (const Case& test : cases) {
        // One block serves all cases, so Force first clears what the case before has left.
        move.SetActive(true, Force);
        for (const auto& [active, priority] : test.requests) {
            move.SetActive(active, priority);
        }
        EXPECT_EQ(move.Active(), test.walks) << "case " << &test - cases;
    }

    // Each Freeze returns a token of its own. Force does not lift such holds: the block moves
    // again when both tokens have been given back.
    const int first = move.Freeze();
    const int second = move.Freeze();
    move.Unfreeze(first);
    move.SetActive(true, Force);
    EXPECT_FALSE(move.Active());
    move.Unfreeze(second);
    EXPECT_TRUE(move.Active());
}

TEST_F(BlockTest, AWhirlwindBlowsItBackOncePerAttack)
{
    Block& block = Spawn(Kind::Onigiri, {0, 4});
    const float speed = block.BlockMove().Veclocity();
    SpecialAttackData wind{
        .AttackType = data::SpecialAttackType::WIND_1, .Active = true, .PushValue = 3, .AffectTime = 1, .AttackId = 1};
    block.SetSpecialAttackEffect(wind);
    EXPECT_FALSE(block.Enable());
    Wait(1.05f);
    // For one second the block is driven back at three times its own speed. At a speed of 0.5 it
    // would get from y 4 to 5.5.
    EXPECT_NEAR(block.Position().y, 4 + 3 * speed, 0.1f);

    // Attack 1 has already had its effect, so the same wind is ignored until it comes with a new
    // id.
    block.SetSpecialAttackEffect(wind);
    EXPECT_TRUE(block.BlockMove().Active());
    wind.AttackId = 2;
    block.SetSpecialAttackEffect(wind);
    EXPECT_FALSE(block.BlockMove().Active());
}

TEST_F(BlockTest, ItsNumberStaysInFrontOfItAndBehindLowerBlocks)
{
    Block& upper = Spawn(Kind::Onigiri, {0, 5});
    Block& lower = Spawn(Kind::Onigiri, {0.5f, 4.5f});
    Frames(10);
    // A number's order is its body's order plus a fixed offset plus the block's rank, which counts
    // from 0 at the topmost block.
    EXPECT_EQ(upper.HealthDisplay().Text().SortingOrder(), upper.Rig().SortingOrder() + HealthDisplay::TextOrderOffset);
    EXPECT_EQ(lower.HealthDisplay().Text().SortingOrder(),
              lower.Rig().SortingOrder() + HealthDisplay::TextOrderOffset + 1);
    EXPECT_GT(lower.Rig().SortingOrder(), upper.HealthDisplay().Text().SortingOrder());

    // A block that goes leaves no gap in the ranks, and one handed out again is ranked once, where it now stands.
    const auto rankOf = [](const Block& block) {
        return block.HealthDisplay().Text().SortingOrder() - block.Rig().SortingOrder() -
               HealthDisplay::TextOrderOffset;
    };
    Block& lowest = Spawn(Kind::Onigiri, {-0.5f, 4.0f});
    Frames(2);
    EXPECT_EQ(rankOf(lowest), 2);
    lower.Health().ApplyDamage(100);
    Frames(2);
    EXPECT_EQ(rankOf(lowest), 1);
    Block& again = Spawn(Kind::Onigiri, {1.0f, 3.5f});
    Block& top = Spawn(Kind::Onigiri, {-1.0f, 6.0f});
    Frames(2);
    // Ranks follow height and not the order of spawning: y 6, 5, 4 and 3.5 give 0, 1, 2 and 3.
    EXPECT_EQ(rankOf(top), 0);
    EXPECT_EQ(rankOf(upper), 1);
    EXPECT_EQ(rankOf(lowest), 2);
    EXPECT_EQ(rankOf(again), 3);
}

TEST_F(BlockTest, ItsNumberIsDrawnWithinTheScreenOnceItsBodyIsInSight)
{
    const Rect view = Camera::Main().View();
    const auto drawnSpan = [](const Block& block) {
        const WorldText& number = block.HealthDisplay().Text();
        // The layout measures in art units, so the bounds are divided before the draw transform
        // takes them to world space.
        const Rect art = number.Layout().Bounds();
        return number.GetObject().DrawTransform().Bounds(
            {art.min / ArtUnitsPerWorldUnit, art.max / ArtUnitsPerWorldUnit});
    };
    // With 0.2 units left to the edge, a four-digit number would stick out if it were not slid in.
    Block& right = Stand(Kind::Onigiri, {view.max.x - 0.2f, 0}, 1234);
    Block& left = Stand(Kind::Onigiri, {view.min.x + 0.2f, 3}, 1234);
    Block& outside = Stand(Kind::Onigiri, {view.max.x + 0.8f, -3}, 1234);
    Frames(3);
    EXPECT_LE(drawnSpan(right).max.x, view.max.x);
    EXPECT_GE(drawnSpan(left).min.x, view.min.x);
    // A body still out of sight keeps its number with it.
    EXPECT_EQ(outside.HealthDisplay().Text().GetObject().DrawTransform().origin,
              outside.HealthDisplay().Text().GetObject().Position());

    // Away from the side the number goes back to its body, and one that comes to the side is slid in.
    right.GetObject().SetPosition({0, 0});
    outside.GetObject().SetPosition({view.max.x - 0.2f, -3});
    Frames(3);
    EXPECT_EQ(right.HealthDisplay().Text().GetObject().DrawTransform().origin,
              right.HealthDisplay().Text().GetObject().Position());
    EXPECT_LE(drawnSpan(outside).max.x, view.max.x);
    // The slide changes where the number is drawn and not where its object stands, hence the
    // comparison of the two.
    EXPECT_LT(outside.HealthDisplay().Text().GetObject().DrawTransform().origin.x,
              outside.HealthDisplay().Text().GetObject().Position().x);
}

} // namespace
