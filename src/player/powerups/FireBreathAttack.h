#pragma once

#include "engine/scene/Component.h"
#include "player/IFireCone.h"

namespace battle {
class Damage;
class EffectSpawner;
class IBattleObject;
} // namespace battle

namespace engine {
class Rig;
}

namespace player {

/// The cone of the fire breath. It burns what it touches at once, and again at intervals while that stays in it.
class FireBreathAttack final : public engine::Component, public IFireCone {
public:
    explicit FireBreathAttack(battle::EffectSpawner& effectSpawner);

    engine::Object& ConeObject() const override { return GetObject(); }
    void Init(int damage, int damageFrequency, float rotate) override;
    void DestroyAttack() override;

private:
    void createEffectOnTarget(battle::IBattleObject& target);

    battle::EffectSpawner& _effectSpawner;
    engine::Rig& _rig;
    battle::Damage& _damage;
};

} // namespace player
