/*
 * Answers contacts that Health reports by spawning a spark at the rim of the shuriken; other
 * weapons leave none.
 */
#include "battle/effects/HitSparks.h"

#include "battle/effects/EffectSpawner.h"
#include "battle/health/Damage.h"
#include "battle/health/Health.h"
#include "battle/shuriken/BallTemplate.h"
#include "engine/core/Random.h"

namespace battle {

HitSparks::HitSparks(Health& health, EffectSpawner& effectSpawner) : _effectSpawner(effectSpawner)
{
    health.OnContact.Subscribe(this, &HitSparks::onContact);
}

void HitSparks::onContact(Damage& source, bool blocked)
{
    if (source.Weapon != Weapon::Shuriken) {
        return;
    }
    // One ball radius from the shuriken's centre towards this object.
    const engine::Vec2 rim = engine::MoveTowards(source.GetObject().Position(), GetObject().Position(), BallRadius);
    Effect& spark = _effectSpawner.Spawn(blocked ? Effect::Type::SHIELD_SPARK : Effect::Type::HIT_SPARK, rim);
    // Comes after Spawn, because OnSpawn sets the rotation back to zero.
    spark.GetObject().SetRotation(engine::Random::Cosmetic().Range(0.0f, 360.0f));
}

} // namespace battle
