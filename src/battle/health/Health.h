#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>

namespace engine {
class Collider;
}

namespace battle {

class Damage;
class IBattleObject;

/// The hit points of a battle object. It loses them to whatever touches its collider with a `Damage`, and to
/// `ApplyDamage`. Only a kill by first contact counts for the quests.
class Health final : public engine::Component {
public:
    explicit Health(engine::Collider& collider);

    /// With the points just lost.
    engine::Event<int> OnHealthChange;
    engine::Event<IBattleObject&> OnDead;
    /// Right after `OnDead`, on every death.
    engine::Event<> OnKilledByBoom;
    /// A damage source has touched it, before the gate is asked. A spent shuriken is already back in its pool.
    engine::Event<engine::Object&> OnObjectHit;
    /// The gate's verdict on that source, before any damage: true when it was turned away.
    engine::Event<Damage&, bool> OnContact;
    /// Answers true for a toucher that is to deal no damage.
    std::function<bool(engine::Object&)> DamageGate;

    void Init(int current, int max, bool canAffect);
    /// Direct damage: no gate, hit event, effect or quest.
    void ApplyDamage(int amount);
    /// From now on nothing hurts it.
    void Over() { _isOver = true; }

    int Current() const { return _current; }
    int Max() const { return _max; }
    bool IsDead() const { return _current <= 0; }
    bool IsOver() const { return _isOver; }
    bool CanAffect() const { return _canAffect; }
    void SetCanAffect(bool canAffect) { _canAffect = canAffect; }
    /// The battle object whose hit points these are.
    IBattleObject& Owner() const { return *_owner; }

private:
    friend class IBattleObject;

    void OnDisable() override;

    bool canBeHurt() const;
    void processCollide(engine::Collider& other);
    void onParting(engine::Collider& other);
    void takeDamage(int damage);
    engine::Task<> repeatDamage(engine::Ref<Damage> source);
    void removeDamage(Damage& source);
    void removeAllDamage();

    /// Set by the battle object as it is added, after its health.
    IBattleObject* _owner = nullptr;
    int _current = 0;
    int _max = 0;
    bool _isOver = false;
    bool _canAffect = false;
    std::map<const Damage*, engine::TaskHandle> _curentDamages;
};

} // namespace battle
