/*
 * Shoves the enemy struck by a ball's bounce, on those bounces that isEvery lets through, and
 * plays the effect at the enemy.
 */
#include "chapter/skills/effects/PushBackEffect.h"

#include "battle/blocks/Block.h"
#include "chapter/draft/SkillDef.h"
#include "chapter/skills/EnemyCc.h"
#include "engine/scene/Object.h"

namespace chapter {

using battle::Block;
using engine::Object;

void PushBackEffect::setUp(const SkillDef& def)
{
    _every = def.GetInt("every_bounce", _every);
    _distance = def.GetFloat("distance", _distance);
}

void PushBackEffect::OnBallBounce(const battle::BallBounceInfo& info)
{
    Block* enemy = enemyHit(info);
    if (!enemy || !isEvery(_every, info)) {
        return;
    }
    const Object* character = context().McTransform;
    // Without a character the push starts from the bounce point, so there is still something to
    // push away from.
    EnemyCc::PushAway(*enemy, character ? character->Position() : info.Position, _distance);
    play(Key, enemy->Position());
}

} // namespace chapter
