/*
 * Narrows raw trigger contacts down to the battle objects that the owner of the area wants to hear
 * about. The collider is subscribed to once, in the constructor, and those links last across
 * lives, while `Prepare` empties only the outgoing events. An owner therefore calls `Prepare`
 * first and only then adds its listeners and opens the circle.
 */
#include "player/attacks/AttackArea.h"

#include "battle/field/IBattleObject.h"
#include "battle/health/Damage.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace player {

namespace {

constexpr float RepeatSeconds = 1.0f;

} // namespace

AttackArea::AttackArea(battle::Weapon weapon)
    : _collider(GetObject().Add<engine::Collider>({.shape = engine::Shape::Circle(1.0f), .trigger = true})),
      _damage(GetObject().Add<battle::Damage>(weapon))
{
    report(_collider.OnTriggerEnter, OnEnter);
    report(_collider.OnTriggerStay, OnStay);
    report(_collider.OnTriggerExit, OnExit);
}

void AttackArea::Prepare(float radius, int damage)
{
    OnEnter.Clear();
    OnStay.Clear();
    OnExit.Clear();
    SetOpen(false);
    _collider.SetRadius(radius);
    _damage.Amount = damage;
    _damage.DamageType = battle::Damage::Type::Trigger;
    _damage.Frequency = RepeatSeconds;
}

void AttackArea::SetOpen(bool open)
{
    _collider.SetEnabled(open);
}

void AttackArea::report(engine::Event<engine::Collider&>& contact, engine::Event<battle::IBattleObject&>& to)
{
    contact.Subscribe(this, [&to](engine::Collider& other) {
        auto* obj = other.GetObject().Find<battle::IBattleObject>();
        // Other colliders may carry no battle object, and a recycled one no longer counts as being
        // there.
        if (obj && !obj->GetObject().IsRecycled()) {
            to.Raise(*obj);
        }
    });
}

} // namespace player
