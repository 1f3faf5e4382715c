#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/pools/IPoolListener.h"

#include <optional>

namespace battle {

class IBattleObject;

/// What deals the damage, as far as sounds and quests care.
enum class Weapon { Other, Shuriken, Bomb, FireBreath, Sword, Lightning };

/// Makes the collider of its object hurt the battle objects that it touches. It enters itself in the
/// `BattleObjectMapper` when it starts and when it leaves a pool.
class Damage final : public engine::Component, public foundation::IPoolListener {
public:
    enum class Type { Trigger, Continuous };

    explicit Damage(battle::Weapon weapon = battle::Weapon::Other) : Weapon(weapon) {}

    int Amount = 0;
    /// `Continuous` hurts again every `Frequency` seconds until the contact ends. A pool resets it.
    Type DamageType = Type::Trigger;
    float Frequency = 0.0f;
    /// What each repeat deals, where that is not `Amount`.
    std::optional<int> TickAmount;
    /// A blast is a `Bomb` only when a real bomb made it.
    battle::Weapon Weapon = battle::Weapon::Other;

    /// After each contact that dealt damage: the time for a hit effect. The victim may be back in its pool by then, so
    /// use its position, and attach nothing to it if its destroyer has run.
    engine::Event<IBattleObject&> OnHit;
    /// A contact has killed a block.
    engine::Event<> OnBlockKilled;

    void OnSpawn() override;
    void OnRecycle() override;

private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace battle
