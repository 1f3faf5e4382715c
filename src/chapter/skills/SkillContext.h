#pragma once

#include "engine/core/Math.h"

#include <functional>

namespace battle {
class Ball;
class BattleField;
} // namespace battle

namespace engine {
class Object;
}

namespace chapter {

class SkillVfxService;
struct SkillConfig;

/// The services of a run that a skill effect may use. Any may be missing, and an effect then skips what needs it.
/// What is pointed at outlives the `SkillRuntime`.
struct SkillContext {
    battle::BattleField* BattleField = nullptr;
    /// The character.
    engine::Object* McTransform = nullptr;
    /// Both launch a shuriken with the run's statistics and register it; the first starts at the character.
    std::function<battle::Ball*(engine::Vec2 direction)> SpawnBall;
    std::function<battle::Ball*(engine::Vec2 position, engine::Vec2 direction)> SpawnBallAt;
    std::function<void(engine::Vec2 centre, float radius, int damage)> SpawnAoe;
    SkillVfxService* Vfx = nullptr;
    std::function<bool()> IsPaused;
    const SkillConfig* Config = nullptr;
};

} // namespace chapter
