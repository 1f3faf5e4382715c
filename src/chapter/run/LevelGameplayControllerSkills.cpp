/*
 * Builds the skill runtime and advances it each frame together with the power-up timers. Skills
 * reach the run through a SkillContext of pointers and callbacks, so they can spawn balls and
 * explosions without knowing the controller.
 */
#include "battle/Arena.h"
#include "battle/effects/EffectSpawner.h"
#include "chapter/LevelData.h"
#include "chapter/run/LevelGameplayController.h"
#include "chapter/skills/SkillEffectInstaller.h"
#include "chapter/skills/SkillEffectRegistry.h"
#include "chapter/skills/SkillRuntime.h"
#include "chapter/skills/SkillVfxService.h"
#include "engine/core/Time.h"
#include "player/Gun.h"
#include "player/powerups/BombExplosion.h"

namespace chapter {

using engine::Vec2;

void LevelGameplayController::setupSkills()
{
    // The registry is seeded and the effects service built before the runtime, which is given
    // both. The context holds plain pointers; the controller keeps the ownership.
    _skillRegistry = std::make_unique<SkillEffectRegistry>();
    SkillEffectInstaller::Seed(*_skillRegistry);
    _skillVfx = std::make_unique<SkillVfxService>(ShippedSkillVfx(), _arena.BounceEffects());
    SkillContext context;
    context.BattleField = &_arena.Field();
    context.McTransform = &_stage.Gun.GetObject();
    // Goes through launchBall, so a skill's ball has the same stats and registrations as a thrown
    // one.
    context.SpawnBall = [this](Vec2 direction) { return &launchBall(characterPosition(), direction); };
    context.SpawnBallAt = [this](Vec2 position, Vec2 direction) { return &launchBall(position, direction); };
    context.SpawnAoe = [this](Vec2 centre, float radius, int damage) {
        player::BombExplosion::Spawn(_arena.Effects(), centre).Init(radius, damage, false);
    };
    context.Vfx = _skillVfx.get();
    context.IsPaused = [this] { return _paused; };
    context.Config = &LevelData::SkillConfig();
    _skillRuntime = std::make_unique<SkillRuntime>(std::move(context), *_skillRegistry);
}

engine::Task<> LevelGameplayController::tickSkills()
{
    while (true) {
        if (!_paused) {
            _skillRuntime->Tick(engine::Time::Delta());
            tickPowerUpTimers(engine::Time::Delta());
        }
        // Waits outside the check, because a paused run would otherwise loop without ever giving
        // the frame back.
        co_await engine::NextFrame();
    }
}

void LevelGameplayController::OnDestroy()
{
    // The effects take back what they did to the field, which can still be reached now.
    if (_skillRuntime) {
        _skillRuntime->Dispose();
    }
}

} // namespace chapter
