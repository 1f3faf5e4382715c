/*
 * Attaches a behaviour to its block on construction and answers questions that several kinds of
 * enemy ask about a block.
 */
#include "battle/enemies/BlockBehaviour.h"

#include "battle/blocks/Block.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "data/tables/balance/BlockData.h"
#include "engine/physics/Collider.h"

namespace battle {

using namespace engine;

BlockBehaviour::BlockBehaviour(Block& block) : _block(block)
{
    _block.AddBehaviour(*this);
}

bool BlockBehaviour::isDestroyed() const
{
    return _block.Destroyer().IsDestroy();
}

const data::BlockData& TuningOf(const Block& block)
{
    // One shared default record, built on first use, so the returned reference stays valid even
    // for a kind without a record.
    static const data::BlockData builtIn;
    const data::BlockData* record = block.ConfigData();
    return record ? *record : builtIn;
}

const Collider* ExposedCollider(const Block& block)
{
    const Collider& collider = block.Collider();
    return block.Enable() && block.Health().Current() > 0 && collider.IsEnabled() ? &collider : nullptr;
}

} // namespace battle
