/*
 * Sets off one explosion, with its visual, when a shuriken's bounce count equals the trigger; as
 * the count must match exactly, later bounces do not repeat it.
 */
#include "chapter/skills/effects/BounceAoeEffect.h"

#include "chapter/draft/SkillDef.h"

namespace chapter {

void BounceAoeEffect::setUp(const SkillDef& def)
{
    _triggerBounce = def.GetInt("trigger_at_bounce", _triggerBounce);
    _radius = def.GetFloat("radius", _radius);
    _damage = def.GetInt("damage", _damage);
}

void BounceAoeEffect::OnBallBounce(const battle::BallBounceInfo& info)
{
    if (info.BounceCount == _triggerBounce) {
        explode(info.Position, _radius, _damage);
        play(BlastKey, info.Position);
    }
}

} // namespace chapter
