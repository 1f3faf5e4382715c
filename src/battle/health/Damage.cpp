/*
 * Keeps the shared map in step with the component's life, through start, spawn, recycling and
 * destruction.
 */
#include "battle/health/Damage.h"

#include "battle/health/BattleObjectMapper.h"

namespace battle {

void Damage::OnSpawn()
{
    BattleObjectMapper::Instance().Add(GetObject(), *this);
}

void Damage::OnRecycle()
{
    BattleObjectMapper::Instance().Delete(GetObject());
    DamageType = Type::Trigger;
}

void Damage::OnStart()
{
    // Harmless after a spawn, as Add ignores an object already mapped.
    OnSpawn();
}

void Damage::OnDestroy()
{
    BattleObjectMapper::Instance().Delete(GetObject());
}

} // namespace battle
