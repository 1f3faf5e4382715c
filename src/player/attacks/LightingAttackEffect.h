#pragma once

#include "battle/effects/SkeletonEffect.h"

namespace player {

/// The bolt of a lightning strike.
class LightingAttackEffect final : public battle::SkeletonEffect {
public:
    explicit LightingAttackEffect(engine::Rig& rig) : SkeletonEffect(rig, {}) {}

    /// With its target, or null if it had none. Not raised when the target has died. Listeners last for one life.
    engine::Event<battle::IBattleObject*> OnFinishAttack;

    void Init() override { OnFinishAttack.Clear(); }
    /// `type` is the variant of the look, 0 or 1.
    void Init(int type, engine::Vec2 position);
    void Init(int type, battle::IBattleObject& target);
    void DoDestroy() override;

private:
    void onDestroyTarget(battle::IBattleObject& obj) override;
    void onComplete(const engine::RigEntry& entry) override;
};

} // namespace player
