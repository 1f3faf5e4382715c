#pragma once

#include "battle/enemies/BlockBehaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace battle {

/// The kakigori circles the middle of the field on a shrinking radius.
class BlockSpiral final : public BlockBehaviour {
public:
    /// From speed to degrees a second.
    static constexpr float LegacyFrameRate = 60.0f;

    explicit BlockSpiral(Block& block);

    void Init(engine::Vec2 target);
    /// How long the next `Init` has it circle; a negative share leaves that to the balance table.
    void SetRunAroundOverride(float share) { _runAroundOverride = share; }

    void OnBlockInit(engine::Vec2 target) override { Init(target); }

private:
    void Update() override;
    void anchor();
    void onTriggerEnter(engine::Collider& other);

    engine::Vec2 _target{};
    float _speed = 0.0f;
    float _radius = 0.0f;
    float _radiusRate = 0.0f;
    float _degrees = 0.0f;
    float _movingTime = 1.0f;
    float _elapsed = 0.0f;
    float _runAroundOverride = -1.0f;
    /// Something may have moved the block while it was held.
    bool _needsAnchor = false;
};

} // namespace battle
