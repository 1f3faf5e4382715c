#pragma once

#include "data/tables/SpecialAttackType.h"
#include "engine/core/Math.h"

namespace battle {

/// What a special attack does to one block.
struct SpecialAttackData {
    data::SpecialAttackType AttackType = data::SpecialAttackType::KATANA_BASIC;
    /// Whether the effect starts or ends.
    bool Active = false;
    /// Times the block's own speed.
    float PushValue = 0.0f;
    engine::Vec2 TargetPosition{};
    /// Degrees a second.
    float MoveAroundVelocity = 0.0f;
    float AffectTime = 0.0f;
    int AttackId = 0;
};

} // namespace battle
