/*
 * Gives the power-ups that last for a time their looks and their behaviour on collection. One
 * table function maps a type to its object kind, rig, animations and effect; the constructor and
 * `Init` both read it, so a new timed type needs a case there.
 */
#include "player/powerups/PowerUp.h"

#include "battle/effects/EffectSpawner.h"
#include "battle/health/Health.h"

namespace player {

namespace {

struct Look {
    battle::BattleObjectKind kind;
    std::string_view rig;
    std::string_view appear;
    // Empty for the types that have no animation between appearing and idling.
    std::string_view settle;
    std::string_view idle;
    battle::Effect::Type collected;
};

Look lookOf(PowerUp::Type type)
{
    using Kind = battle::BattleObjectKind;
    using enum battle::Effect::Type;
    switch (type) {
    case PowerUp::Type::FREEZE_WIND:
        return {Kind::FreezingWind, "pickups/freezing_wind", "freeze_appear",
                "freeze_idle2",     "freeze_idle",           FREEZE_EXPLOSION};
    case PowerUp::Type::DOUBLE_THROW:
        return {Kind::DoubleThrow, "pickups/double_throw", "backthrow_appear", {},
                "backthrow_idle",  BACKTHROW_EXPLOSION};
    case PowerUp::Type::FIRE_BREATH:
        return {Kind::FireBreath, "pickups/fire_breath", "fire_appear", {}, "fire_idle", FIRE_ACTIVE};
    default:
        // Reached by a bomb too, which is a class of its own. The constructor calls this function,
        // so a wrong type fails before the item exists.
        throw engine::InvalidOperation("That power-up does not last for a time");
    }
}

} // namespace

data::GameData::PowerUp PowerUp::GameData() const
{
    // The duration is not saved; the spawner works it out again when it recreates the item.
    return {.Type = _powerType, .Position = Position(), .Health = Health().Current()};
}

TimedPowerUp::TimedPowerUp(Type type, battle::EffectSpawner& effects)
    : PowerUp(type, lookOf(type).kind, lookOf(type).rig, effects)
{
}

void TimedPowerUp::Init(int health, float timeLast)
{
    const Look look = lookOf(PowerType());
    _timeLast = timeLast;
    // The look is captured by value because the handler runs long after this call has returned.
    arm(health, true, [this, look] {
        OnPowerUpStart(*this);
        _effects.Spawn(look.collected, Position());
    });
    appear(look.appear, look.idle, look.settle);
}

} // namespace player
