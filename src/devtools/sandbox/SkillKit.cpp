/*
 * Wires the skill pool, the visuals and the skill runtime to a sandbox through callbacks. `Build`
 * has to come before `Pick`, `Tick` or `RegisterBall` has an effect; until then they do nothing.
 */
#include "devtools/sandbox/SkillKit.h"

#include "battle/Arena.h"
#include "battle/effects/EffectSpawner.h"
#include "battle/shuriken/Ball.h"
#include "chapter/LevelData.h"
#include "chapter/draft/SkillPool.h"
#include "chapter/draft/SkillSystem.h"
#include "chapter/skills/SkillEffectInstaller.h"
#include "chapter/skills/SkillRuntime.h"
#include "chapter/skills/SkillVfxService.h"
#include "engine/scene/Object.h"
#include "player/powerups/PowerUpStats.h"

namespace devtools {

using chapter::LevelData;

SkillKit::SkillKit(battle::Arena& arena, engine::Object& character, player::PowerUpStats& powerUps)
    : _arena(arena), _character(character), _powerUps(powerUps), _vfxConfig(chapter::ShippedSkillVfx())
{
    chapter::SkillEffectInstaller::Seed(_registry);
}

// Defined here, where the types that the header declares in name alone are complete, as
// `unique_ptr` needs to delete them.
SkillKit::~SkillKit() = default;

void SkillKit::Build()
{
    // The old runtime goes first, since its context points to the visuals that are replaced below.
    Dispose();
    _stats.Reset();
    _powerUps.Reset();
    _pool = std::make_unique<chapter::SkillPool>(LevelData::Skills(), &LevelData::SkillConfig());
    _vfx = std::make_unique<chapter::SkillVfxService>(_vfxConfig, _arena.BounceEffects());
    _vfx->LogFires = LogFires;

    chapter::SkillContext context;
    context.BattleField = &_arena.Field();
    context.McTransform = &_character;
    // The callbacks capture `this`, so the kit must stay at its address while the runtime lives.
    context.SpawnBall = [this](engine::Vec2 direction) { return launchBall(_character.Position(), direction); };
    context.SpawnBallAt = [this](engine::Vec2 position, engine::Vec2 direction) {
        return launchBall(position, direction);
    };
    context.SpawnAoe = [this](engine::Vec2 centre, float radius, int damage) { SpawnAoe(centre, radius, damage); };
    context.Vfx = _vfx.get();
    // An unset `IsPaused` counts as not paused.
    context.IsPaused = [this] { return IsPaused && IsPaused(); };
    context.Config = &LevelData::SkillConfig();
    _runtime = std::make_unique<chapter::SkillRuntime>(std::move(context), _registry);
}

battle::Ball* SkillKit::launchBall(engine::Vec2 position, engine::Vec2 direction)
{
    // `MakeBall` must be set by now, as calling an empty `std::function` throws. A null ball is
    // passed on unlaunched.
    battle::Ball* ball = MakeBall(position);
    if (ball) {
        ball->Shoot(direction);
    }
    return ball;
}

// The pool and the statistics stay, so picks still count afterwards but reach no runtime.
void SkillKit::Dispose()
{
    if (_runtime) {
        _runtime->Dispose();
    }
    _runtime.reset();
}

int SkillKit::Pick(const chapter::SkillDef& def, int times)
{
    if (!_pool) {
        return 0;
    }
    int picked = 0;
    for (; picked < times; ++picked) {
        const chapter::SkillState* state = _pool->StateOf(def.Id);
        // Tested before each pick: a skill with 2 picks left and `times` of 5 gives 2.
        if (state && state->IsExhausted()) {
            break;
        }
        // Marked first, so that the count handed to `OnSkillPicked` below includes this pick.
        _pool->MarkPicked(def);
        chapter::SkillSystem(_stats, _powerUps).Apply(def);
        if (_runtime) {
            _runtime->OnSkillPicked(def, _pool->TimesPicked(def.Id));
        }
    }
    return picked;
}

int SkillKit::TimesPicked(const chapter::SkillDef& def) const
{
    return _pool ? _pool->TimesPicked(def.Id) : 0;
}

void SkillKit::Tick(float dt)
{
    if (_runtime) {
        _runtime->Tick(dt);
    }
}

void SkillKit::RegisterBall(battle::Ball& ball)
{
    if (_runtime) {
        _runtime->RegisterBall(ball);
    }
}

} // namespace devtools
