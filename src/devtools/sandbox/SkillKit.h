#pragma once

#include "chapter/draft/RunStats.h"
#include "chapter/skills/SkillContext.h"
#include "chapter/skills/SkillEffectRegistry.h"
#include "chapter/skills/SkillVfxConfig.h"

#include <memory>

namespace battle {
class Arena;
class Ball;
} // namespace battle

namespace player {
class PowerUpStats;
}

namespace chapter {
class SkillPool;
class SkillRuntime;
class SkillVfxService;
struct SkillDef;
} // namespace chapter

namespace devtools {

/// The chapter mode's skills as a run holds them, for a sandbox: the run's statistics, the pool that counts the picks,
/// and the runtime with its live effects and visuals. `Build` starts them afresh, as a new run would.
class SkillKit {
public:
    /// The arena, the character and the bonuses outlive the kit.
    SkillKit(battle::Arena& arena, engine::Object& character, player::PowerUpStats& powerUps);
    ~SkillKit();

    /// Makes a shuriken of the sandbox at a point, registered through `RegisterBall`, or none. The kit launches it.
    std::function<battle::Ball*(engine::Vec2 position)> MakeBall;
    std::function<void(engine::Vec2 centre, float radius, int damage)> SpawnAoe;
    std::function<bool()> IsPaused;
    /// Logs every visual effect that the skills fire, from the next `Build` on.
    bool LogFires = false;

    void Build();
    void Dispose();
    /// Picks the skill up to `times` times, until it is exhausted, as a draft would. Returns the picks made.
    int Pick(const chapter::SkillDef& def, int times);
    int TimesPicked(const chapter::SkillDef& def) const;
    void Tick(float dt);
    void RegisterBall(battle::Ball& ball);

    chapter::RunStats& Stats() { return _stats; }
    const chapter::SkillPool* Pool() const { return _pool.get(); }
    chapter::SkillVfxService* Vfx() const { return _vfx.get(); }

private:
    battle::Ball* launchBall(engine::Vec2 position, engine::Vec2 direction);

    battle::Arena& _arena;
    engine::Object& _character;
    player::PowerUpStats& _powerUps;
    chapter::RunStats _stats;
    chapter::SkillEffectRegistry _registry;
    chapter::SkillVfxConfig _vfxConfig;
    std::unique_ptr<chapter::SkillPool> _pool;
    std::unique_ptr<chapter::SkillVfxService> _vfx;
    std::unique_ptr<chapter::SkillRuntime> _runtime;
};

} // namespace devtools
