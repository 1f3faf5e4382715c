#pragma once

#include "battle/effects/EffectTemplates.h"
#include "battle/effects/SkeletonEffect.h"

namespace battle {

/// The ice that a frozen block wears, in its shape. It thaws when told to end.
class FreezeHitEffect final : public SkeletonEffect {
public:
    static EffectTemplate Template();

    explicit FreezeHitEffect(engine::Rig& rig) : SkeletonEffect(rig, {}) {}

    void Init() override { _look = "square"; }
    void SetTarget(IBattleObject& obj) override;
    void DoDestroy() override;

private:
    /// Over the body and under the number, which stays readable through the ice.
    void LateUpdate() override;
    std::string animation(int stage) const;

    std::string _look;
};

} // namespace battle
