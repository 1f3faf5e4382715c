/*
 * Finds an object's Damage by the object's address, or null if it is not mapped.
 */
#include "battle/health/BattleObjectMapper.h"

namespace battle {

Damage* BattleObjectMapper::Get(const engine::Object& obj) const
{
    const auto found = _objectMap.find(&obj);
    return found == _objectMap.end() ? nullptr : found->second;
}

} // namespace battle
