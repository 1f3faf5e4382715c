/*
 * Sets up a field pickup that carries an amount, and hands the base class a handler that passes
 * the pickup on to whoever holds its callback.
 */
#include "player/pickups/UpgradeGun.h"

#include "battle/health/Health.h"
#include "battle/health/HealthDisplay.h"
#include "player/pickups/LevelUpEffect.h"

namespace player {

UpgradeGun::UpgradeGun(battle::EffectSpawner& effects)
    : FieldItem(battle::BattleObjectKind::UpgradeGun, "pickups/gun_upgrade", effects)
{
}

void UpgradeGun::Init(float amount, int health)
{
    _amount = amount;
    // The handler reads the callback when it runs, so the spawner may assign `OnUpgradeGun` after
    // this call.
    arm(health, true, [this] { OnUpgradeGun(*this); });
    HealthDisplay().ShowText(false);
    appear("levelup_appear", "levelup_idle");
}

LevelUpEffect& UpgradeGun::CreateActiveEffect() const
{
    return LevelUpEffect::Spawn(_effects, Position());
}

data::GameData::UpgradeGun UpgradeGun::GameData() const
{
    return {.Position = Position(), .Health = Health().Current(), .Amount = _amount};
}

} // namespace player
