/*
 * Counts for each shuriken how often it may still come back: a spawn fills its entry, and each
 * return off the edge spends one.
 */
#include "chapter/skills/effects/SecondChanceEffect.h"

#include "battle/shuriken/Ball.h"
#include "chapter/draft/SkillDef.h"
#include "chapter/skills/EnemyCc.h"
#include "engine/scene/Object.h"

namespace chapter {

using battle::Ball;
using engine::Vec2;

namespace {

/// Far enough to be clear of the edge.
constexpr float StepBack = 0.5f;

} // namespace

void SecondChanceEffect::setUp(const SkillDef& def)
{
    _count = def.GetInt("count", _count);
}

void SecondChanceEffect::OnBallSpawned(Ball& ball)
{
    _remaining[&ball] = _count;
}

void SecondChanceEffect::OnBallOffScreen(Ball& ball, Vec2 wallNormal)
{
    // Cleared before the count is looked at, or a shuriken with nothing left would still be spared
    // by the flag from its last return.
    ball.SuppressOffScreenDestruction = false;
    // One without an entry starts with the full count; an entry already there is left as it is.
    int& remaining = _remaining.try_emplace(&ball, _count).first->second;
    if (remaining <= 0) {
        return;
    }
    --remaining;

    const Vec2 normal = DirectionOrUp(wallNormal);
    // Without a direction there is nothing to reflect, so it is sent straight along the normal.
    const bool isMoving = engine::Normalized(ball.Director()) != Vec2{};
    ball.GetObject().Translate(normal * StepBack);
    ball.Shoot(isMoving ? engine::Reflect(ball.Director(), normal) : normal);
    ball.SuppressOffScreenDestruction = true;
    play(Key, ball.GetObject().Position());
    // Last, because another effect may end the shuriken on this bounce.
    ball.RegisterBounce(false);
}

void SecondChanceEffect::Dispose()
{
    _remaining.clear();
}

} // namespace chapter
