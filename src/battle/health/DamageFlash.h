#pragma once

#include "engine/scene/Component.h"
#include "foundation/pools/IPoolListener.h"

namespace engine {
class Rig;
}

namespace battle {

class Health;

/// Makes a figure glow for a moment each time it loses hit points.
class DamageFlash final : public engine::Component, public foundation::IPoolListener {
public:
    DamageFlash(engine::Rig& rig, Health& health);

    void OnSpawn() override { resetFlash(); }
    void OnRecycle() override { resetFlash(); }

private:
    engine::Task<> flashAsync();
    void resetFlash();

    engine::Rig& _rig;
    engine::TaskGroup _flash;
};

} // namespace battle
