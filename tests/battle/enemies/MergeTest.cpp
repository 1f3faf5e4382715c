/*
 * Tests how two blocks become one and what happens when that is interrupted. Merges start in two
 * ways here: salmon touch and merge by themselves after a cooldown, while other tests call
 * CombineWithAnimation directly and need neither. The result joins the field as a new last block
 * with the summed health. Since a merge takes time, a pause, a game over or the loss of a partner
 * can fall in the middle, and the later tests cover these.
 */
#include "EnemyTest.h"
#include "battle/enemies/BlockCombine.h"

using namespace battle;
using namespace engine;

class MergeTest : public EnemyTest {
protected:
    // Set before any salmon is spawned; the waits below count on this 1 s.
    MergeTest() { Tune(Kind::SalmonNigiri).MergeCooldown = 1.0f; }

    BlockCombine& Combine = Arena.Combine();
};

TEST_F(MergeTest, TouchingSalmonMergeAPairAtATimeAfterTheirCooldown)
{
    // The first three overlap in a row and the fourth stands apart. Only one of the four has a
    // coin, so the merged block must have taken it over.
    Stand(Kind::SalmonNigiri, {-1, 6}, 4).Coin = BlockCoin{2};
    Stand(Kind::SalmonNigiri, {0, 6}, 5);
    Stand(Kind::SalmonNigiri, {0.5f, 6}, 1);
    Stand(Kind::SalmonNigiri, {4, 6}, 2);
    Wait(0.95f);
    EXPECT_EQ(Field.CountBlocks(), 4);

    ASSERT_TRUE(WaitUntil([&] { return Field.CountBlocks() == 3; }, 0.7f));
    Block& merged = *Field.GetAllBlocks().back();
    // 4 + 5 = 9, halfway between -1 and 0. The middle salmon touched both neighbours but went into
    // one merge.
    EXPECT_EQ(merged.Health().Current(), 9);
    EXPECT_EQ(merged.Score(), Config().SalmonScore);
    EXPECT_THAT(merged.Position(), IsAround(Vec2(-0.5f, 6), 0.01f));
    EXPECT_TRUE(merged.HasWarning());
    EXPECT_TRUE(merged.Coin);

    // Enough for another cooldown and merge: 9 + 1 = 10, and the distant salmon makes two blocks.
    // The strike then leaves 9.
    Wait(3.0f);
    ASSERT_EQ(Field.CountBlocks(), 2);
    Block& last = *Field.GetAllBlocks().back();
    EXPECT_TRUE(last.HasWarning());
    Strike(last);
    EXPECT_EQ(last.Health().Current(), 9);
}

TEST_F(MergeTest, AWeakPairWearsNoWarning)
{
    // The pair brings 3 + 4 = 7 points and gets no warning, whereas 9 did above. Damage already
    // taken thus counts against it.
    Stand(Kind::SalmonNigiri, {0, 6}, 5).Health().ApplyDamage(2);
    Stand(Kind::SalmonNigiri, {1, 6}, 4);
    ASSERT_TRUE(WaitUntil([&] { return Field.CountBlocks() == 1; }, 2.0f));
    EXPECT_FALSE(Field.GetAllBlocks()[0]->HasWarning());
}

TEST_F(MergeTest, TheStrongerKindPrevails)
{
    using enum data::BlockType;
    // The two kinds that merge and the kind expected. An onigiri and its top-left variant give a
    // third kind, and between uni and onigiri the first one named wins.
    const Kind cases[][3] = {{Onigiri, OnigiriSankakuTopLeft, SalmonNigiri},
                             {Tamago, MochiMizuSakura, Tamago},
                             {SalmonNigiri, NegikiriSakura, NegikiriSakura},
                             {Onigiri, Kakigori, Kakigori},
                             {Uni, Onigiri, Uni},
                             {Onigiri, Uni, Onigiri}};
    for (const auto& [a, b, result] : cases) {
        Combine.CombineWithAnimation(Stand(a, {0, 6}, 2), Stand(b, {1, 6}, 3));
        Wait(0.3f);
        ASSERT_EQ(Field.CountBlocks(), 1);
        EXPECT_EQ(Field.GetAllBlocks()[0]->BlockType(), result);
        EXPECT_EQ(Field.GetAllBlocks()[0]->Health().Current(), 5);
        Field.RemoveAll();
    }
}

TEST_F(MergeTest, APauseHoldsAMergeAndGameOverDropsIt)
{
    // The pause comes right after the start, so two blocks still stand a second later. Once
    // resumed, the merge ends within 0.3 s.
    Combine.CombineWithAnimation(Stand(Kind::Onigiri, {0, 6}), Stand(Kind::Onigiri, {1, 6}));
    Combine.OnPause();
    Wait(1.0f);
    EXPECT_EQ(Field.CountBlocks(), 2);
    Combine.OnResume();
    Wait(0.3f);
    EXPECT_EQ(Field.CountBlocks(), 1);

    Combine.CombineWithAnimation(Stand(Kind::Onigiri, {0, -6}), Stand(Kind::Onigiri, {1, -6}));
    Combine.OnGameOver();
    Wait(1.0f);
    // One block from the finished merge and the two whose merge was dropped.
    EXPECT_EQ(Field.CountBlocks(), 3);
}

TEST_F(MergeTest, ClearingOneOfAPairReleasesTheOther)
{
    // Both roles are tried, as either the first or the second partner may be lost.
    for (const bool clearFirst : {true, false}) {
        Block& a = Spawn(Kind::Onigiri, {-1, 6});
        Block& b = Spawn(Kind::Onigiri, {1, 6});
        Block& survivor = clearFirst ? b : a;
        Combine.CombineWithAnimation(a, b);
        ASSERT_EQ(Field.ClearEnemiesInRadius((clearFirst ? a : b).Position(), 0.1f), 1);
        // Stood up at once, so it may get the cleared block's object. A merge that still held its
        // old partner would drag it from (4, -6).
        Block& reissued = Stand(Kind::Onigiri, {4, -6});
        Wait(1.0f);

        EXPECT_EQ(Field.CountBlocks(), 2);
        EXPECT_EQ(reissued.Position(), Vec2(4, -6));
        // The survivor walks on towards the middle and can be killed again, so the merge has left
        // no hold on it.
        EXPECT_LT(survivor.Position().y, 5.6f);
        Strike(survivor, 10);
        EXPECT_EQ(Field.CountBlocks(), 1);
        Field.RemoveAll();
    }
}

TEST_F(MergeTest, EggNigiriScattersEggsAndBreaksBeforeItLeaves)
{
    Tune(Kind::SalmonEggNigiri);
    // The second round repeats all checks after the first nigiri has left, when its state could
    // carry over into a new life.
    for (int life = 0; life < 2; ++life) {
        Block& nigiri = Stand(Kind::SalmonEggNigiri, {0, 8}, 10);
        Strike(nigiri, 10);
        EXPECT_TRUE(nigiri.Rig().IsPlaying("salmon_egg_sushi_break"));
        // The dead nigiri stays on the field while its break clip plays, and has left 0.6 s later.
        EXPECT_EQ(All(Kind::SalmonEggNigiri).size(), 1u);
        Wait(0.6f);
        EXPECT_TRUE(All(Kind::SalmonEggNigiri).empty());

        ASSERT_EQ(Field.CountBlocks(), 3);
        for (Block* egg : All(Kind::SalmonEgg)) {
            EXPECT_EQ(egg->Health().Current(), 3);
            EXPECT_TRUE(egg->Health().CanAffect());
            EXPECT_FLOAT_EQ(egg->BlockMove().Veclocity(), 1.25f);
            EXPECT_NEAR(egg->GetObject().Scale().x, 0.8f, 0.001f);
            EXPECT_THAT(egg->Position(), IsAround(Vec2(0, 7.25f), 0.7f));
        }
        Field.RemoveAll();
    }
}
