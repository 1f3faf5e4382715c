/*
 * Reaches the health through the destroyer and, on creation, enters itself there as owner, which
 * Health::Owner() dereferences without a check.
 */
#include "battle/field/IBattleObject.h"

#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "engine/scene/Object.h"

namespace battle {

Health& IBattleObject::Health() const
{
    return Destroyer().Health();
}

void IBattleObject::OnCreate()
{
    Health()._owner = this;
}

engine::Vec2 IBattleObject::Position() const
{
    return GetObject().Position();
}

} // namespace battle
