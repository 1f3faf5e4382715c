#pragma once

#include "battle/effects/SkeletonEffect.h"

namespace player {

class AttackArea;

/// The ground under a lightning strike, which deals its damage.
class LightingBotEffect final : public battle::SkeletonEffect {
public:
    LightingBotEffect(engine::Rig& rig, AttackArea& area) : SkeletonEffect(rig, {}), _area(area) {}

    /// Once for each object that it touches. Listeners last for one life.
    engine::Event<battle::IBattleObject&> OnAreaEnter;

    void Init() override { OnAreaEnter.Clear(); }
    /// `type` is the variant of the look, 0 or 1. Without damage it touches nothing.
    void Init(int type, engine::Vec2 position, float radius, int damage);
    void DoDestroy() override;

private:
    AttackArea& _area;
};

} // namespace player
