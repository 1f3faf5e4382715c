/*
 * Holds a burning cone from `Init` to `DestroyAttack`. The constructor builds the picture, the
 * trigger shape and the damage on one object, so that one rotation turns them together. `Init`
 * fills in the damage and registers it with the mapper; `DestroyAttack` announces the end, takes
 * it out again and lets a closing animation finish before the object goes. Each reported hit also
 * schedules a few small flames near the target.
 */
#include "player/powerups/FireBreathAttack.h"

#include "battle/Layers.h"
#include "battle/effects/EffectSpawner.h"
#include "battle/field/IBattleObject.h"
#include "battle/health/BattleObjectMapper.h"
#include "battle/health/Damage.h"
#include "data/tables/DataService.h"
#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"
#include "foundation/events/EventObsever.h"

namespace player {

using battle::BattleObjectMapper;

FireBreathAttack::FireBreathAttack(battle::EffectSpawner& effectSpawner)
    : _effectSpawner(effectSpawner),
      _rig(GetObject().Add<engine::Rig>({.name = "effects/fire_cone", .layer = battle::SortingLayer::Shurikens})),
      _damage(GetObject().Add<battle::Damage>(battle::Weapon::FireBreath))
{
    // The cone points along the positive x axis, from 0.4 to 5.6, and widens from 0.3 to 1.55 on
    // either side.
    const auto cone =
        engine::Shape::Polygon({{0.4f, -0.3f}, {4.8f, -1.55f}, {5.6f, 0.0f}, {4.8f, 1.55f}, {0.4f, 0.3f}});
    GetObject().Add<engine::Collider>({.shape = cone, .trigger = true});
    _damage.OnHit.Subscribe(this, &FireBreathAttack::createEffectOnTarget);
}

void FireBreathAttack::Init(int damage, int damageFrequency, float rotate)
{
    _damage.Amount = damage;
    // Despite its name, the parameter is the amount of a tick; the time between ticks is
    // `Frequency`, which comes from the table.
    _damage.TickAmount = damageFrequency;
    _damage.DamageType = battle::Damage::Type::Continuous;
    _damage.Frequency = G::DataService().PowerUpConfig().FireBreathConfig.TimeFrequency;
    BattleObjectMapper::Instance().Add(GetObject(), _damage);
    GetObject().SetRotation(rotate);
    _rig.Play("fire_breath1");
    // Loops until `DestroyAttack` plays the closing animation, since nothing here ends the attack
    // by itself.
    _rig.Queue("fire_breath2", engine::Loop::Yes);
}

void FireBreathAttack::DestroyAttack()
{
    foundation::EventObsever::BroadcastEvent<foundation::GameEvent::GE_FIRE_BREAK_ATTACKING>(_damage);
    // The entry goes before the closing animation starts, while the object itself lives on until
    // that animation completes.
    BattleObjectMapper::Instance().Delete(GetObject());
    _rig.Play("fire_breath3").OnComplete.Subscribe(this, [this] { GetObject().Destroy(); });
}

void FireBreathAttack::createEffectOnTarget(battle::IBattleObject& target)
{
    engine::Random& random = engine::Random::Cosmetic();
    for (int left = random.Range(1, 3); left > 0; --left) {
        // The place is fixed at the moment of the hit, up to 1 away on each axis. A target that
        // moves on during the delay does not take the flame with it.
        const engine::Vec2 at = target.Position() + engine::Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        StartRoutine(
            engine::After(_damage.Frequency, [this, at] { _effectSpawner.Spawn(battle::Effect::Type::FIRE_HIT, at); }));
    }
}

} // namespace player
