/*
 * Each whirlwind is a pair of effects that waits in a queue until a flick takes the oldest pair
 * out, sets it moving and schedules a replacement. `Init` has to come before `CreateAttack`,
 * because the damage is handed to the area while the whirlwind forms. Contacts reach the area of
 * the ground half and go out through the attack's own events.
 */
#include "player/attacks/Wind1Attack.h"

#include "battle/effects/EffectSpawner.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "player/InputController.h"
#include "player/attacks/AttackArea.h"

namespace player {

using battle::Effect;
using battle::IBattleObject;
namespace Config = C::GameConfig::SASystemConfig::Wind1;

Wind1Attack::Wind1Attack(InputController& inputController, battle::EffectSpawner& effectSpawner)
    : _inputController(inputController), _effectSpawner(effectSpawner)
{
}

void Wind1Attack::Init(int damage)
{
    _damage = damage;
    _inputController.OnFlicked.Subscribe(this, &Wind1Attack::OnFlicked);
}

void Wind1Attack::CreateAttack(engine::Vec2 position)
{
    _startPosition = position;
    form();
}

void Wind1Attack::OnFlicked(engine::Vec2 direction)
{
    // The queue can be empty during the delay after a flick. A flick then forms a whirlwind at
    // once and the delayed one still joins it, so two can wait.
    if (_remainEffect.empty()) {
        form();
        return;
    }
    const Whirlwind oldest = _remainEffect.front();
    _remainEffect.pop_front();
    oldest.Each(&WindEffect::Move, direction);
    if (const WindEffect* ground = oldest.BotEffect.Live()) {
        ground->Area().SetOpen(true);
    }
    StartRoutine(engine::After(Config::DelaySummonEffectInSeconds, [this] { form(); }));
}

void Wind1Attack::DestroyAttack()
{
    _inputController.OnFlicked.Unsubscribe(this);
    OnAreaEnter.Clear();
    OnAreaExit.Clear();
    // Cancels a replacement that is still due, which would otherwise form after the attack has
    // ended.
    StopAllRoutines();
    for (const Whirlwind& waiting : std::exchange(_remainEffect, {})) {
        waiting.Each(&WindEffect::DoDestroy);
    }
    GetObject().Destroy();
}

void Wind1Attack::form()
{
    ++_attackId;
    auto& ground = _effectSpawner.Spawn<WindEffect>(Effect::Type::WIND1_BOT, _startPosition);
    _remainEffect.push_back({ground, _effectSpawner.Spawn<WindEffect>(Effect::Type::WIND1_TOP, _startPosition)});

    AttackArea& area = ground.Area();
    area.Prepare(Config::AOERadius, _damage);
    const engine::Object& place = ground.GetObject();
    // `_attackId` is read at the contact, not kept from the forming: once number 2 has formed,
    // contacts of number 1 are reported as 2.
    const auto touching = [this, &place](IBattleObject& obj) { OnAreaEnter.Raise(place.Position(), obj, _attackId); };
    area.OnEnter.Subscribe(this, touching);
    area.OnStay.Subscribe(this, touching);
    area.OnExit.Subscribe(this,
                          [this, &place](IBattleObject& obj) { OnAreaExit.Raise(place.Position(), obj, _attackId); });
}

} // namespace player
