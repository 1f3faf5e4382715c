#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace battle {
class Damage;
class IBattleObject;
enum class Weapon;
} // namespace battle

namespace engine {
class Collider;
}

namespace player {

/// The circle on the ground in which a lightning strike or a whirlwind hurts, and reports the battle objects in it.
class AttackArea final : public engine::Component {
public:
    explicit AttackArea(battle::Weapon weapon);

    engine::Event<battle::IBattleObject&> OnEnter;
    /// At every physics step after the first.
    engine::Event<battle::IBattleObject&> OnStay;
    /// Also when the area is closed.
    engine::Event<battle::IBattleObject&> OnExit;

    /// For a new life: closed, without listeners, and hurting once at each contact.
    void Prepare(float radius, int damage);
    void SetOpen(bool open);
    battle::Damage& Damage() const { return _damage; }

private:
    void report(engine::Event<engine::Collider&>& contact, engine::Event<battle::IBattleObject&>& to);

    engine::Collider& _collider;
    battle::Damage& _damage;
};

} // namespace player
