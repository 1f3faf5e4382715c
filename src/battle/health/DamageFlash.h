#pragma once

#include "engine/scene/Component.h"
#include "foundation/pools/IPoolListener.h"

#include <cstdint>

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
    void onHit();
    engine::Task<> flashAsync();
    void resetFlash();

    engine::Rig& _rig;
    /// How far the flash under way has come.
    float _flashTime = 0.0f;
    /// The frame of the latest hit, in which the flash does not advance.
    std::uint64_t _hitFrame = 0;
    engine::TaskHandle _running;
    engine::TaskGroup _flash;
};

} // namespace battle
