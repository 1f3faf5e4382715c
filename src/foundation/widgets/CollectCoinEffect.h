#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/pools/IPoolListener.h"

#include <vector>

namespace engine {
class Particles;
}

namespace foundation {

/// A burst of coins or stamina icons on a canvas. They scatter for half their time and then fly to a target, on real
/// time, after which the effect returns to its pool.
class CollectCoinEffect final : public engine::Component, public IPoolListener {
public:
    static CollectCoinEffect& Spawn(engine::Object& parent);

    /// A way around what the coins must not cover, in place of the scatter all round and the straight flight.
    struct Route {
        /// Passed in this order on the way to the target, in world space.
        std::vector<engine::Vec2> via;
        /// How far they scatter, as a share of the usual,
        float reach = 1.0f;
        /// and towards where: degrees anticlockwise from x, and the arc about that.
        float direction = 90.0f;
        float arc = 360.0f;
    };

    explicit CollectCoinEffect(engine::Particles& particles) : _particles(particles) {}

    /// For the next flight only.
    void SetRoute(Route route) { _route = std::move(route); }

    /// With `forceDestroy` it ends after a second and a half, however long the flight.
    void StartAnim(int amount, engine::Vec2 startPos, engine::Vec2 endPos, float transitionTime,
                   engine::Callback<> callback, bool forceDestroy, bool isEffectStamina);

    void OnSpawn() override {}
    void OnRecycle() override;

private:
    engine::Task<> fly(engine::Vec2 target, float minDistance, float transitionTime, float limit);
    engine::Task<> flyAlong(std::vector<engine::Vec2> guide, float transitionTime, float limit);

    engine::Particles& _particles;
    engine::Callback<> _onComplete;
    Route _route;
};

} // namespace foundation
