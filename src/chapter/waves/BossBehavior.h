#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/pools/IPoolListener.h"

#include <optional>

namespace battle {
class Block;
}

namespace chapter {

/// Walks a boss to a holding distance from the middle and sways it there. It lasts for one life of the pooled block.
class BossBehavior final : public engine::Component, public foundation::IPoolListener {
public:
    /// How far from the middle a boss stops, also one that walks its own way.
    static constexpr float HoldDistance = 3.5f;

    explicit BossBehavior(battle::Block& block);

    /// Only a positive factor counts.
    void SetSpeedScale(float mult) { _speedScale = mult > 0.0f ? mult : _speedScale; }

    void OnSpawn() override {}
    void OnRecycle() override;

private:
    void Update() override;

    battle::Block& _block;
    std::optional<engine::Vec2> _holdCenter;
    float _swayPhase = 0.0f;
    float _speedScale = 1.0f;
};

} // namespace chapter
