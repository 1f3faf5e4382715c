/*
 * Fills the arena for a test and plays single hits. Blocks come from the arena's pools and are
 * added to its field; a standing block is a walking one that is then stopped and opened to damage.
 * Strike builds on Throw and runs frames itself, while the others return at once.
 */
#include "support/BattleTest.h"

#include "battle/blocks/BlockPool.h"
#include "battle/shuriken/BallTemplate.h"

using battle::Ball;
using battle::Block;
using engine::Vec2;

Block& BattleTest::Spawn(Kind kind, Vec2 position, int health)
{
    Block& block = Arena.PoolOf(kind).Spawn();
    block.GetObject().SetPosition(position);
    block.Init(Vec2{}, health, 1);
    Field.Add(block);
    return block;
}

Block& BattleTest::Stand(Kind kind, Vec2 position, int health)
{
    Block& block = Spawn(kind, position, health);
    block.BlockMove().SetActive(false, battle::ActivePriority::Force);
    block.Health().SetCanAffect(true);
    return block;
}

Ball& BattleTest::Throw(Vec2 from, Vec2 direction, Throwing how)
{
    constexpr float Spin = 9.0f;
    Ball& ball = Arena.CreateBall("srk001", from);
    ball.Init(how.speed, how.damage, Spin);
    ball.SetMaxBounce(how.maxBounce);
    ball.Shoot(direction);
    return ball;
}

void BattleTest::Strike(Block& block, int damage, Vec2 side)
{
    // Half the diagonal of the bounds plus the ball's radius clears the block from any side: a 2
    // by 2 block gives about 1.41 plus the radius.
    const float distance = engine::Length(block.Collider().Bounds().Size()) * 0.5f + battle::BallRadius;
    const Vec2 from = block.Position() + engine::Normalized(side) * distance;
    const engine::Ref ball(Throw(from, -side, {.damage = damage, .maxBounce = 1}));
    ASSERT_TRUE(WaitUntil([&] { return !ball.Live(); }, 2.0f));
}
