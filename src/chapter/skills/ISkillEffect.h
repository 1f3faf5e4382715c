#pragma once

#include "battle/shuriken/BallHitInfo.h"
#include "engine/core/Task.h"

#include <string_view>

namespace chapter {

struct SkillContext;
struct SkillDef;

/// The live side of a skill: it watches a run's shurikens and enemies and acts on them.
class ISkillEffect {
public:
    virtual ~ISkillEffect() = default;

    virtual std::string_view EffectKey() const = 0;
    /// The first pick of its key. The context outlives the effect.
    virtual void Init(const SkillContext& ctx, const SkillDef& def, int rank) = 0;
    /// A later pick, possibly of another skill with the same key.
    virtual void OnStacked(const SkillDef& def, int rank) = 0;
    /// Off a battle object or a wall. One that an earlier effect has just killed is reported like a wall.
    virtual void OnBallBounce(const battle::BallBounceInfo& info) = 0;
    /// Also when the shuriken pierces.
    virtual void OnBallHit(const battle::BallHitInfo& info) = 0;
    /// The normal points back into the field.
    virtual void OnBallOffScreen(battle::Ball& ball, engine::Vec2 wallNormal) = 0;
    virtual void Tick(float dt) = 0;
    /// Started once after `Init`, and stopped before `Dispose`.
    virtual engine::Task<> RunLoop() = 0;
    /// Undoes lasting changes and removes visuals.
    virtual void Dispose() = 0;
};

} // namespace chapter
