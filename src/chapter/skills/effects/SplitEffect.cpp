/*
 * Spawns a second shuriken at the bounce point in a random direction and marks it as generation 1.
 * The test on Generation turns marked ones away, so splits cannot multiply without end.
 */
#include "chapter/skills/effects/SplitEffect.h"

#include "battle/shuriken/Ball.h"
#include "chapter/draft/SkillDef.h"
#include "engine/core/Random.h"

namespace chapter {

using battle::Ball;

void SplitEffect::setUp(const SkillDef& def)
{
    _every = def.GetInt("every_bounce", _every);
}

void SplitEffect::OnBallBounce(const battle::BallBounceInfo& info)
{
    if (!context().SpawnBallAt || info.Ball->Generation() > 0 || !isEvery(_every, info)) {
        return;
    }
    if (Ball* ball = context().SpawnBallAt(info.Position, engine::Random::Game().OnUnitCircle())) {
        ball->SetGeneration(1);
    }
    play(Key, info.Position);
}

} // namespace chapter
