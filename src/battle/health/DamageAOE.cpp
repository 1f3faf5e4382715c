/*
 * Makes each Health that enters the area affectable; leaving does not undo it, so it lasts until
 * Health::Init or SetCanAffect changes it.
 */
#include "battle/health/DamageAOE.h"

#include "battle/health/Health.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace battle {

DamageAOE::DamageAOE(engine::Collider& area)
{
    area.OnTriggerEnter.Subscribe(this, [](engine::Collider& other) {
        if (auto* health = other.GetObject().Find<Health>()) {
            health->SetCanAffect(true);
        }
    });
}

} // namespace battle
