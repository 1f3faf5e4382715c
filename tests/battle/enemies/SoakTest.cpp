/*
 * Runs thousands of frames of random spawns, shots, freezes and clearings, then checks that
 * nothing was left behind. Each kind must have been killed at least once, surviving blocks must be
 * alive and active, and no effect may remain. Last, it draws every pool empty to show that the
 * blocks came back, each of them once.
 */
#include "EnemyTest.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/blocks/BlockPool.h"
#include "battle/effects/EffectSpawner.h"
#include "engine/core/Random.h"

using namespace battle;
using namespace engine;

using SoakTest = EnemyTest;

TEST_F(SoakTest, MinutesOfEveryKindUnderHeavyFireLeaveThePoolsWhole)
{
    constexpr int KindCount = int(data::BlockTypeCount);
    // The fixed seed repeats the same run each time.
    Random random(7);
    std::set<Kind> killed;
    Field.OnRemoved.Subscribe(&Arena, [&](IBattleObject& gone) {
        if (gone.Health().IsDead()) {
            killed.insert(gone.AsBlock()->BlockType());
        }
    });

    int spawned = 0;
    for (int frame = 0; frame < 120 * 60; ++frame) {
        if (frame % 15 == 0) {
            const Vec2 way = random.OnUnitCircle();
            // Stretches the direction until it meets the edge of a 15 by 25 rectangle: (0.6, 0.8)
            // has ratios 0.08 and 0.064, and divided by 0.08 it gives (7.5, 10).
            const Vec2 onRing = way / std::max(std::abs(way.x) / 7.5f, std::abs(way.y) / 12.5f);
            Spawn(Kind(spawned++ % KindCount), onRing, random.Range(1, 14));
        }
        if (frame % 300 == 0) {
            Spawn(Kind::SalmonNigiri, {0, 8});
            Spawn(Kind::SalmonNigiri, {1, 8});
        }
        if (frame % 4 == 0) {
            Throw({}, random.OnUnitCircle(), {.damage = random.Range(1, 4), .maxBounce = 4}).SetPierce(frame % 3);
        }
        // Frozen on every 700th frame and released 60 frames later. The last release is at 7060,
        // so the loop does not end in a freeze.
        if (frame % 700 == 0 || frame % 700 == 60) {
            Field.SetActiveAll(frame % 700 != 0, ActivePriority::Freeze);
        }
        Field.ClearEnemiesInRadius({}, frame % 997 == 0 ? 7.0f : 1.5f);
        Frames();
    }
    EXPECT_EQ(int(killed.size()), KindCount);

    for (Ball* ball : Arena.GetObject().FindAllInChildren<Ball>()) {
        ball->Destroy();
    }
    Wait(2.0f);
    for (const Block* block : Field.GetAllBlocks()) {
        EXPECT_FALSE(block->Health().IsDead());
        EXPECT_TRUE(block->GetObject().IsActiveInTree());
    }
    Field.RemoveAll();
    // The handler holds references to locals of this test, so it must not outlive them.
    Field.OnRemoved.Unsubscribe(&Arena);
    Wait(6.0f);
    EXPECT_TRUE(Arena.GetObject().FindAllInChildren<Effect>().empty());

    // A whole pool hands out each of its blocks once before it has to grow.
    for (int kind = 0; kind < KindCount; ++kind) {
        BlockPool& pool = Arena.PoolOf(Kind(kind));
        const int size = pool.Size();
        std::set<Block*> blocks;
        // A block handed out twice makes the set smaller than the pool, and a block never returned
        // makes the pool grow.
        for (int i = 0; i < size; ++i) {
            Block& block = Spawn(Kind(kind), {0, 5});
            EXPECT_TRUE(block.Collider().IsEnabled() && block.BlockMove().Active());
            EXPECT_FALSE(block.Destroyer().IsWaitToCombine());
            blocks.insert(&block);
        }
        EXPECT_EQ(int(blocks.size()), size) << battle::NameOf(Kind(kind));
        EXPECT_EQ(pool.Size(), size) << battle::NameOf(Kind(kind));
    }
}
