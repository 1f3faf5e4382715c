#include "chapter/skills/effects/PierceEffect.h"

#include "battle/shuriken/Ball.h"
#include "chapter/draft/SkillDef.h"

namespace chapter {

using battle::Ball;

void PierceEffect::setUp(const SkillDef& def)
{
    _count += def.GetInt("count", 1);
}

void PierceEffect::OnStacked(const SkillDef& def, int /*rank*/)
{
    setUp(def);
}

void PierceEffect::OnBallHit(const battle::BallHitInfo& info)
{
    // Until a shuriken has bounced, whatever it touches it has passed through.
    if (info.BounceCount == 0) {
        play(Key, info.Position);
    }
}

void PierceEffect::OnBallSpawned(Ball& ball)
{
    ball.SetPierce(_count);
}

} // namespace chapter
