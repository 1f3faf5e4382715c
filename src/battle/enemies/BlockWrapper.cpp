/*
 * Registers itself with the block and waits in Update until the health is filled, then raises it
 * once per life. SetParams and OnSpawn clear _applied, which starts that wait anew.
 */
#include "battle/enemies/BlockWrapper.h"

#include "battle/blocks/Block.h"
#include "battle/health/Health.h"
#include "battle/health/HealthDisplay.h"
#include "engine/scene/Object.h"

namespace battle {

using namespace engine;

BlockWrapper::BlockWrapper()
{
    GetObject().Get<Block>().AddBehaviour(*this);
}

void BlockWrapper::SetParams(std::optional<WrapperParams> params)
{
    _params = params;
    _applied = false;
}

void BlockWrapper::Update()
{
    if (_applied) {
        return;
    }
    Health* health = GetObject().Find<Health>();
    if (!health || health->Current() < 1) {
        // _applied stays false here, so the next frame tries again.
        return;
    }
    _applied = true;
    if (!_params || _params->HpBonusPercent == 0.0f) {
        return;
    }
    // A bonus of 0.5 turns a maximum of 10 into 15, and the current hit points are filled to
    // match.
    const int hitPoints = std::max(1, RoundToInt((1.0f + _params->HpBonusPercent) * float(health->Max())));
    // A block that is inside the damage area by now will not enter it again.
    health->Init(hitPoints, hitPoints, health->CanAffect());
    if (auto* display = GetObject().Find<HealthDisplay>()) {
        display->Refresh();
    }
}

} // namespace battle
