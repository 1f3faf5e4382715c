/*
 * Takes hit points off a battle object, by contact or by direct call, and both ways end in
 * takeDamage, which raises the change and, at 0, the death events. A contact must find a Damage,
 * pass canBeHurt and then the gate before it costs anything. A continuous source also starts a
 * repeating routine, kept by source in _curentDamages until the contact ends, the object is
 * disabled or it dies. Handlers run between these steps and may change the state, so their order
 * matters.
 */
#include "battle/health/Health.h"

#include "battle/field/Destroyer.h"
#include "battle/field/IBattleObject.h"
#include "battle/health/BattleObjectMapper.h"
#include "battle/health/Damage.h"
#include "battle/health/KillReports.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/events/EventObsever.h"

namespace battle {

using engine::Ref;
using foundation::EventObsever;
using foundation::GameEvent;

namespace {

Damage* damageOf(const engine::Object& toucher)
{
    // A shuriken's last bounce still hurts, though it has put the shuriken back in its pool and out of the map.
    Damage* mapped = BattleObjectMapper::Instance().Get(toucher);
    // An active toucher that is not mapped deals nothing; only an inactive one is searched for its
    // own Damage.
    return mapped || toucher.IsActiveInTree() ? mapped : toucher.Find<Damage>();
}

} // namespace

Health::Health(engine::Collider& collider)
{
    collider.OnCollisionEnter.Subscribe(this, &Health::processCollide);
    collider.OnTriggerEnter.Subscribe(this, &Health::processCollide);
    collider.OnCollisionExit.Subscribe(this, &Health::onParting);
    collider.OnTriggerExit.Subscribe(this, &Health::onParting);
    // For its whole life: while it is disabled it keeps no damage to stop, and ending the subscription at each death
    // would search the handlers of every health on the field.
    EventObsever::RegisterEvent<GameEvent::GE_FIRE_BREAK_ATTACKING>(this, &Health::removeDamage);
}

void Health::OnDisable()
{
    removeAllDamage();
}

void Health::Init(int current, int max, bool canAffect)
{
    _current = current;
    _max = max;
    _canAffect = canAffect;
    _isOver = false;
    removeAllDamage();
}

void Health::ApplyDamage(int amount)
{
    if (amount > 0 && canBeHurt()) {
        takeDamage(amount);
    }
}

bool Health::canBeHurt() const
{
    // The destroyer's mark also shields an object that still has points but is on its way out,
    // such as a block about to merge.
    return !IsDead() && !_isOver && _canAffect && !Owner().Destroyer().IsDestroy();
}

void Health::processCollide(engine::Collider& other)
{
    engine::Object& toucher = other.GetObject();
    Damage* source = damageOf(toucher);
    if (!source || !canBeHurt()) {
        return;
    }
    // Read first: a handler may spend the shuriken and have it thrown again.
    const int amount = source->Amount;
    const Ref self(this);
    if (source->Weapon == Weapon::Shuriken) {
        G::AudioPlayer().PlaySound(C::AudioIds::Sound::HittingBlock);
    }
    OnObjectHit.Raise(toucher);
    // A handler of the touch may have destroyed this object or taken its last points.
    if (!self.Live() || IsDead()) {
        return;
    }
    const bool blocked = DamageGate && DamageGate(toucher);
    OnContact.Raise(*source, blocked);
    if (blocked) {
        return;
    }

    IBattleObject& victim = Owner();
    // Judged before the points go, as the death handlers may recycle the victim. With 5 points
    // left, a blow of 5 kills and one of 4 does not.
    if (amount >= _current) {
        ReportKill(victim, source->Weapon);
        if (victim.AsBlock()) {
            source->OnBlockKilled.Raise();
        }
    } else if (source->DamageType == Damage::Type::Continuous && !_curentDamages[source].IsRunning()) {
        // The routine waits before its first repeat, so the contact itself deals Amount just once.
        _curentDamages[source] = StartRoutine(repeatDamage(source));
    }
    takeDamage(amount);
    source->OnHit.Raise(victim);
}

void Health::onParting(engine::Collider& other)
{
    // With no repeat running there is nothing to stop, which spares the component search.
    if (_curentDamages.empty()) {
        return;
    }
    if (auto* source = other.GetObject().Find<Damage>()) {
        removeDamage(*source);
    }
}

void Health::takeDamage(int damage)
{
    // A blow of 10 on 3 points reports 3 lost and leaves exactly 0.
    const int lost = std::min(damage, _current);
    _current -= lost;
    OnHealthChange.Raise(lost);
    if (IsDead()) {
        // Ends the repeats before the death handlers run.
        removeAllDamage();
        OnDead.Raise(Owner());
        OnKilledByBoom.Raise();
    }
}

engine::Task<> Health::repeatDamage(Ref<Damage> source)
{
    while (source.Live()) {
        co_await engine::Seconds(source->Frequency);
        // The source may have gone during the wait. ApplyDamage asks canBeHurt afresh at each
        // repeat.
        if (source.Live()) {
            ApplyDamage(source->TickAmount.value_or(source->Amount));
        }
    }
}

void Health::removeDamage(Damage& source)
{
    if (const auto running = _curentDamages.extract(&source)) {
        running.mapped().Stop();
    }
}

void Health::removeAllDamage()
{
    StopAllRoutines();
    _curentDamages.clear();
}

} // namespace battle
