/*
 * Waits, plays the effect round the character, waits for the windup and then pushes away the
 * enemies in reach.
 */
#include "chapter/skills/effects/WhirlwindEffect.h"

#include "battle/blocks/Block.h"
#include "chapter/draft/SkillDef.h"
#include "chapter/skills/EnemyCc.h"
#include "engine/scene/Object.h"

namespace chapter {

using battle::Block;
using engine::Task;
using engine::Vec2;

void WhirlwindEffect::setUp(const SkillDef& def)
{
    _interval = def.GetFloat("interval", _interval);
    _radius = def.GetFloat("radius", _radius);
    _distance = def.GetFloat("distance", _distance);
    _windup = def.GetFloat("windup", _windup);
}

Task<> WhirlwindEffect::RunLoop()
{
    while (context().McTransform) {
        // The wait comes first, so nothing blows at the start, and with the windup the defaults
        // make a round of 11 seconds.
        co_await engine::Seconds(_interval);
        // A gale that falls due in a pause is dropped, not put off.
        if (isPaused()) {
            continue;
        }
        // Taken before the windup, so the push comes from where the effect was played even if the
        // character has moved on.
        const Vec2 centre = context().McTransform->Position();
        play(Key, centre);
        if (_windup > 0.0f) {
            co_await engine::Seconds(_windup);
        }
        // Enemies are looked up after the windup, so those who walked out of reach in time are
        // spared.
        for (Block* enemy : blocks()) {
            if (engine::Distance(centre, enemy->Position()) <= _radius) {
                EnemyCc::PushAway(*enemy, centre, _distance);
            }
        }
    }
}

} // namespace chapter
