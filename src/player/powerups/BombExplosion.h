#pragma once

#include "battle/effects/EffectTemplates.h"
#include "engine/core/Math.h"

namespace battle {
class Damage;
class EffectSpawner;
} // namespace battle

namespace engine {
class Collider;
class Rig;
} // namespace engine

namespace player {

/// A round blast that grows in steps for a second and hurts whatever it reaches, once each.
class BombExplosion final : public battle::Effect {
public:
    static battle::EffectTemplate Template();
    /// It does nothing until `Init`.
    static BombExplosion& Spawn(battle::EffectSpawner& effects, engine::Vec2 position);

    BombExplosion();

    using Effect::Init;
    /// Only the kills of a real bomb count for quests.
    void Init(float radius, int damage, bool isBomb);
    bool IsBomb() const;

private:
    engine::Task<> grow(float radius);
    void finish();

    engine::Rig& _rig;
    engine::Collider& _circle;
    battle::Damage& _damage;
    int _enemyKilledByBoom = 0;
};

} // namespace player
