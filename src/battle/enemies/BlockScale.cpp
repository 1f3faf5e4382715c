/*
 * Scales the object to its tuned width over StandardWidth: 3.04 gives 2, while zero or less gives
 * 1.
 */
#include "battle/enemies/BlockScale.h"

#include "data/tables/balance/BlockData.h"
#include "engine/scene/Object.h"

namespace battle {

using namespace engine;

void BlockScale::OnSpawn()
{
    const float width = TuningOf(_block).Width;
    GetObject().SetLocalScale(width > 0.0f ? width / StandardWidth : 1.0f);
}

} // namespace battle
