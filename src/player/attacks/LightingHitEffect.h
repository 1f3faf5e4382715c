#pragma once

#include "battle/effects/SkeletonEffect.h"

namespace player {

/// The sparks on something that lightning has struck. They last about as long as the stun.
class LightingHitEffect final : public battle::SkeletonEffect {
public:
    explicit LightingHitEffect(engine::Rig& rig) : SkeletonEffect(rig, {}) {}

    void Init() override;
    void SetTarget(battle::IBattleObject& obj) override;
    void SetPosition(engine::Vec2 position);
    void DoDestroy() override;

private:
    void LateUpdate() override;
    engine::Task<> crackle();
    void fadeAway();
};

} // namespace player
