/*
 * Keeps one persistent object circling the character and, on a timer of its own, pushes away the
 * enemies near that object rather than near the character. setUp spawns it, Tick moves it and
 * RunLoop repeats shove; both do nothing while `_shield` is not live, which is also the case if
 * setUp found no character.
 */
#include "chapter/skills/effects/RiotShieldEffect.h"

#include "battle/blocks/Block.h"
#include "chapter/draft/SkillDef.h"
#include "chapter/skills/EnemyCc.h"
#include "chapter/skills/SkillVfxService.h"
#include "chapter/skills/effects/PushBackEffect.h"
#include "engine/scene/Object.h"

namespace chapter {

using battle::Block;
using engine::Task;
using engine::Vec2;

void RiotShieldEffect::setUp(const SkillDef& def)
{
    _orbitRadius = def.GetFloat("orbit_radius", _orbitRadius);
    _angularSpeed = def.GetFloat("angular_speed", _angularSpeed);
    _pushInterval = def.GetFloat("push_interval", _pushInterval);
    _pushRadius = def.GetFloat("push_radius", _pushRadius);
    _pushDistance = def.GetFloat("push_distance", _pushDistance);
    if (context().McTransform) {
        _shield = spawnPersistent(Key, {}, context().McTransform);
        // A tick of no time puts the shield on its circle at once, not a frame later.
        Tick(0.0f);
    }
}

void RiotShieldEffect::Tick(float dt)
{
    if (!_shield.Live()) {
        return;
    }
    // Wrapped, so that the angle stays small however long the run: 350 and a tick of 0.1 s at 180
    // a second make 368, kept as 8.
    _angle = engine::Repeat(_angle + _angularSpeed * dt, 360.0f);
    _shield->SetPosition(context().McTransform->Position() + engine::Direction(_angle) * _orbitRadius);
    _shield->SetRotation(_angle);
}

Task<> RiotShieldEffect::RunLoop()
{
    return repeat(_pushInterval, [this] { shove(); });
}

void RiotShieldEffect::shove() const
{
    if (!_shield.Live()) {
        return;
    }
    const Vec2 shield = _shield->Position();
    for (Block* enemy : blocks()) {
        if (engine::Distance(shield, enemy->Position()) <= _pushRadius) {
            EnemyCc::PushAway(*enemy, shield, _pushDistance);
            play(PushBackEffect::Key, enemy->Position());
        }
    }
}

void RiotShieldEffect::Dispose()
{
    SkillVfxService::Despawn(_shield);
}

} // namespace chapter
