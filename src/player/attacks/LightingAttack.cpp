/*
 * Composes a lightning strike out of separately spawned effects: a bolt, a patch of ground that
 * hurts, and the crackle on what was hit. `Init` comes first, as the attack type set there picks
 * the effect types, the damage and the way the crackle is triggered. `CreateAttack` then either
 * strikes each target or makes one free strike, and after that the effects run by themselves
 * through the handlers attached to them.
 */
#include "player/attacks/LightingAttack.h"

#include "battle/effects/EffectSpawner.h"
#include "battle/field/IBattleObject.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/utils/XRandom.h"
#include "player/attacks/LightingAttackEffect.h"
#include "player/attacks/LightingBotEffect.h"
#include "player/attacks/LightingHitEffect.h"
#include "player/attacks/SpecialAttackController.h"

namespace player {

using battle::IBattleObject;
using engine::Vec2;
using foundation::XRandom;
using EffectType = battle::Effect::Type;

namespace {

constexpr int LookVariants = 2;
constexpr Vec2 StrayReach{5.0f, 8.0f};
constexpr float TargetedRadius = 1.0f;

} // namespace

bool LightingAttack::IsStatueLook()
{
    return SpecialAttackController::EquippedType() == SpecialAttackController::Type::LIGHTING_2;
}

void LightingAttack::Init(AttackType attackType, int damage)
{
    _attackType = attackType;
    _damage = damage;
}

void LightingAttack::CreateAttack(const std::vector<IBattleObject*>& targets, Vec2 position)
{
    if (targets.empty()) {
        strikeFreely(position);
    }
    for (IBattleObject* target : targets) {
        strike(*target);
    }
}

void LightingAttack::DestroyAttack()
{
    // Ground effects may still be raising hits through this event, so its listeners are let go
    // before the object is.
    OnAreaEnter.Clear();
    GetObject().Destroy();
}

void LightingAttack::strikeFreely(Vec2 position)
{
    const int variant = XRandom::Range(0, LookVariants);
    // Only a tap has a place of its own. For a shake the given position is replaced by a random
    // one, up to 5 units to either side of the origin and 8 above or below it.
    if (!isTap()) {
        position = {XRandom::Range(-StrayReach.x, StrayReach.x), XRandom::Range(-StrayReach.y, StrayReach.y)};
    }
    LightingAttackEffect& bolt = spawnBolt();
    bolt.Init(variant, position);
    LightingBotEffect& ground = spawnGround();
    // Zero damage keeps the ground's area closed, so a stray bolt touches nothing.
    ground.Init(variant, position, C::GameConfig::SASystemConfig::Lighting2AOERadius, isTap() ? _damage : 0);
    // A tap crackles on each object that the area touches. A stray bolt has no such contacts, so
    // it leaves one crackle where it landed, once its clip is over.
    if (isTap()) {
        paralyseWithin(ground);
    } else {
        paralyseAfter(bolt);
    }
}

void LightingAttack::strike(IBattleObject& target)
{
    // The bolt and its ground share one variant, so that their clips belong together.
    const int variant = XRandom::Range(0, LookVariants);
    LightingAttackEffect& bolt = spawnBolt();
    bolt.Init(variant, target);
    paralyseAfter(bolt);
    spawnGround().Init(variant, target.Position(), TargetedRadius, _damage);
}

LightingAttackEffect& LightingAttack::spawnBolt()
{
    return _effectSpawner.Spawn<LightingAttackEffect>(isTap() ? EffectType::STATUE_TOP : EffectType::THUNDER_TOP);
}

LightingBotEffect& LightingAttack::spawnGround()
{
    return _effectSpawner.Spawn<LightingBotEffect>(isTap() ? EffectType::STATUE_BOT : EffectType::THUNDER_BOT);
}

// These two handlers belong to the effects, which may outlive the attack.

void LightingAttack::paralyseAfter(LightingAttackEffect& bolt)
{
    const EffectType type = isTap() ? EffectType::STATUE_HIT : EffectType::THUNDER_HIT;
    // Captures the spawner and the type but not `this`, since the attack may be gone when the bolt
    // finishes. The bolt itself is the subscriber, so capturing it is sound.
    bolt.OnFinishAttack.Subscribe(&bolt, [&effects = _effectSpawner, &bolt, type](IBattleObject* target) {
        auto& paralysis = effects.Spawn<LightingHitEffect>(type);
        if (target) {
            paralysis.SetTarget(*target);
        } else {
            paralysis.SetPosition(bolt.GetObject().Position());
        }
    });
}

void LightingAttack::paralyseWithin(LightingBotEffect& ground)
{
    // The crackle appears even after the attack has ended; only the report to its listeners needs
    // the attack, hence the checked `Ref`.
    ground.OnAreaEnter.Subscribe(&ground, [&effects = _effectSpawner, attack = engine::Ref(this)](IBattleObject& obj) {
        effects.Spawn(EffectType::STATUE_HIT).SetTarget(obj);
        if (attack) {
            attack->OnAreaEnter.Raise(obj);
        }
    });
}

} // namespace player
