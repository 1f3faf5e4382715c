/*
 * Queues a block as a threat when it enters the area; there is no handler for leaving, so moving
 * out again does not take it off the queue.
 */
#include "battle/effects/DangerCircle.h"

#include "battle/effects/DangerAlert.h"
#include "battle/effects/DangerEffect.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace battle {

DangerCircle::DangerCircle(engine::Collider& area)
{
    DangerAlert::Preload();
    area.OnTriggerEnter.Subscribe(this, [](engine::Collider& other) {
        if (auto* marker = other.GetObject().Find<DangerEffect>()) {
            marker->Init();
        }
    });
}

} // namespace battle
