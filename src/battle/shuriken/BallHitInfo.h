#pragma once

#include "engine/core/Math.h"

namespace battle {

class Ball;
class IBattleObject;

/// One contact of a shuriken. Its pointers are for the handler only: keep a `Ref`.
struct BallHitInfo {
    battle::Ball* Ball = nullptr;
    /// After this contact.
    int BounceCount = 0;
    /// The shuriken's own.
    engine::Vec2 Position{};
    /// Null for a wall. It has not taken the shuriken's damage yet.
    IBattleObject* HitObject = nullptr;
};

using BallBounceInfo = BallHitInfo;

} // namespace battle
