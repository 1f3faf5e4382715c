#include "battle/field/IBattleObject.h"

#include "battle/field/Destroyer.h"
#include "engine/scene/Object.h"

namespace battle {

Health& IBattleObject::Health() const
{
    return Destroyer().Health();
}

engine::Vec2 IBattleObject::Position() const
{
    return GetObject().Position();
}

} // namespace battle
