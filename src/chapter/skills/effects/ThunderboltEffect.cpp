/*
 * Sets off an explosion at the bounce point on those bounces that isEvery lets through, whether or
 * not an enemy was struck, and remembers nothing between bounces.
 */
#include "chapter/skills/effects/ThunderboltEffect.h"

#include "chapter/draft/SkillDef.h"

namespace chapter {

void ThunderboltEffect::setUp(const SkillDef& def)
{
    _every = def.GetInt("every_bounce", _every);
    _radius = def.GetFloat("radius", _radius);
    _damage = def.GetInt("damage", _damage);
}

void ThunderboltEffect::OnBallBounce(const battle::BallBounceInfo& info)
{
    if (isEvery(_every, info)) {
        explode(info.Position, _radius, _damage);
        play(Key, info.Position);
    }
}

} // namespace chapter
