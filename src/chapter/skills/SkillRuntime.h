#pragma once

#include "battle/shuriken/BallHitInfo.h"
#include "chapter/skills/SkillContext.h"
#include "engine/core/Owner.h"
#include "engine/core/TaskGroup.h"

#include <memory>
#include <vector>

namespace chapter {

class ISkillEffect;
class SkillEffectRegistry;
struct SkillDef;

/// Owns the live effects of one run. It makes or stacks an effect for each picked skill, and passes the shurikens'
/// events on to all of them in the order in which they were first picked.
class SkillRuntime final : public engine::Owner {
public:
    /// The registry outlives the runtime.
    SkillRuntime(SkillContext ctx, const SkillEffectRegistry& registry);
    ~SkillRuntime() override;

    /// `rank` counts the picks of this skill, this one included. A skill without an effect is ignored.
    void OnSkillPicked(const SkillDef& def, int rank);
    /// For every shuriken of the run, after its `Init` and before its first contact.
    void RegisterBall(battle::Ball& ball);
    /// Once a frame while the run is not paused.
    void Tick(float dt);
    /// Ends the effects' loops and takes back what they did to the field. Afterwards the runtime does nothing.
    void Dispose();

private:
    void onBounce(const battle::BallBounceInfo& info);
    void onHit(const battle::BallHitInfo& info);
    void onOffScreen(battle::Ball& ball, engine::Vec2 wallNormal);

    SkillContext _ctx;
    const SkillEffectRegistry& _registry;
    std::vector<std::unique_ptr<ISkillEffect>> _list;
    bool _disposed = false;
    engine::TaskGroup _loops;
};

} // namespace chapter
