/*
 * Holds one pair of effects for the whole attack and turns circle gestures into more size and
 * damage. `Init` comes first, since it sets the damage and the number that the whirlwind then
 * works with. The area is open from creation, and its contacts go out through the attack's events.
 * Circles drawn while no ground half is alive are not counted.
 */
#include "player/attacks/Wind2Attack.h"

#include "battle/effects/EffectSpawner.h"
#include "battle/health/Damage.h"
#include "engine/core/Shared.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "player/InputController.h"
#include "player/attacks/AttackArea.h"

namespace player {

using battle::Effect;
using battle::IBattleObject;
namespace Config = C::GameConfig::SASystemConfig::Wind2;

namespace {

struct AttackIds {
    int last = 0;
};

} // namespace

Wind2Attack::Wind2Attack(InputController& inputController, battle::EffectSpawner& effectSpawner)
    : _inputController(inputController), _effectSpawner(effectSpawner)
{
}

void Wind2Attack::Init(int damage)
{
    _damage = damage;
    // The counter is shared between attacks and raised before it is read, so the first attack gets
    // 1.
    _attackId = ++engine::Shared<AttackIds>().last;
    _inputController.OnCircled.Subscribe(this, &Wind2Attack::OnCircled);
}

void Wind2Attack::CreateAttack(engine::Vec2 position)
{
    if (_whirlwind.BotEffect) {
        return;
    }
    _whirlwind = {_effectSpawner.Spawn<WindEffect>(Effect::Type::WIND2_BOT, position),
                  _effectSpawner.Spawn<WindEffect>(Effect::Type::WIND2_TOP, position)};

    AttackArea& area = _whirlwind.BotEffect->Area();
    area.Prepare(Config::AOERadius, _damage);
    area.Damage().DamageType = battle::Damage::Type::Continuous;
    area.SetOpen(true);
    const auto touching = [this](IBattleObject& obj) { OnAreaEnter.Raise(obj, _attackId); };
    area.OnEnter.Subscribe(this, touching);
    area.OnStay.Subscribe(this, touching);
    area.OnExit.Subscribe(this, [this](IBattleObject& obj) { OnAreaExit.Raise(obj, _attackId); });
}

void Wind2Attack::OnCircled()
{
    if (const WindEffect* ground = _whirlwind.BotEffect.Live()) {
        ++_circleCount;
        _whirlwind.Each(&WindEffect::SetCircleFingerCount, _circleCount);
        // Worked out from the base damage and not from the last amount: with a base of 10 and a
        // step of 2, the third circle gives 16.
        ground->Area().Damage().Amount = _damage + _circleCount * Config::DamageIncreasePerCircleFinger;
    }
}

void Wind2Attack::DestroyAttack()
{
    _inputController.OnCircled.Unsubscribe(this);
    OnAreaEnter.Clear();
    OnAreaExit.Clear();
    _whirlwind.Each(&WindEffect::DoDestroy);
    GetObject().Destroy();
}

} // namespace player
