#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/pools/IPoolListener.h"

namespace engine {
class Particles;
}

namespace foundation {

/// A burst of coins or stamina icons on a canvas. They scatter for half their time and then fly to a target, on real
/// time, after which the effect returns to its pool.
class CollectCoinEffect final : public engine::Component, public IPoolListener {
public:
    static CollectCoinEffect& Spawn(engine::Object& parent);

    explicit CollectCoinEffect(engine::Particles& particles) : _particles(particles) {}

    /// With `forceDestroy` it ends after a second and a half, however long the flight.
    void StartAnim(int amount, engine::Vec2 startPos, engine::Vec2 endPos, float transitionTime,
                   engine::Callback<> callback, bool forceDestroy, bool isEffectStamina);

    void OnSpawn() override {}
    void OnRecycle() override;

private:
    engine::Task<> fly(engine::Vec2 target, float minDistance, float transitionTime, float limit);

    engine::Particles& _particles;
    engine::Callback<> _onComplete;
};

} // namespace foundation
