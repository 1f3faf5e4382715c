/*
 * Wires a skill runtime to a battle field so that a test can pick a skill, throw balls and watch
 * the outcome. Pick hands parsed parameters to the runtime, and Launch throws a ball and registers
 * it. The runtime acts back through the callbacks in context(), which throw by way of Launch too,
 * so a ball thrown by a skill is registered like any other. Visuals land under Stage, where Shown
 * counts them.
 */
#pragma once

#include "chapter/draft/SkillConfig.h"
#include "chapter/skills/SkillEffectInstaller.h"
#include "chapter/skills/SkillEffectRegistry.h"
#include "chapter/skills/SkillRuntime.h"
#include "chapter/skills/SkillVfxService.h"
#include "player/powerups/BombExplosion.h"
#include "support/GameBattleTest.h"

/// A skill runtime on a real arena, with the shipped visuals and a character at the origin.
class SkillTest : public GameBattleTest {
protected:
    using Vec2 = engine::Vec2;

    SkillTest()
    {
        chapter::SkillEffectInstaller::Seed(Registry);
        Effects.AddPools({player::BombExplosion::Template()});
    }
    // Runs before the members are destroyed, so the runtime lets go while the field, stage and
    // service it points to still exist.
    ~SkillTest() override { Runtime.Dispose(); }

    void Pick(std::string_view params)
    {
        chapter::SkillDef def;
        def.EffectParams = engine::Json::Parse(params, "skill");
        Runtime.OnSkillPicked(def, 1);
    }

    battle::Ball& Launch(Vec2 from, Vec2 direction, int maxBounce = battle::Ball::NoLimit)
    {
        battle::Ball& ball = Throw(from, direction, {.maxBounce = maxBounce});
        Runtime.RegisterBall(ball);
        return ball;
    }

    /// A shuriken of 1 damage strikes the block from below on that bounce, and breaks.
    void StrikeOnBounce(battle::Block& block, int bounce)
    {
        const engine::Ref ball(Throw(block.Position() - Vec2{0.0f, 1.3f}, {0, 1}, {.maxBounce = bounce}));
        // For bounce 3 this registers two bounces, which leaves the strike as the third; for
        // bounce 1 it does nothing. The runtime learns of the ball afterwards.
        for (int earlier = 1; earlier < bounce; ++earlier) {
            ball->RegisterBounce(false);
        }
        Runtime.RegisterBall(*ball);
        ASSERT_TRUE(WaitUntil([&] { return !ball.Live(); }, 1.0f));
    }

    /// A shuriken's first bounce, off nothing.
    void BounceAt(Vec2 position) { Launch(position, {0, 1}, 1).RegisterBounce(true); }

    int Shown(const std::string& key) const
    {
        // Matches by prefix, so a key that begins another key counts both. Recycled visuals may
        // still be children of the stage and are left out.
        return static_cast<int>(std::ranges::count_if(Stage.Children(), [&](const engine::Object* visual) {
            return visual->Name().starts_with("SkillVfx_" + key) && !visual->IsRecycled();
        }));
    }

    engine::Object& Stage = engine::Object::Create("Visuals");
    engine::Object& Character = engine::Object::Create("Character");
    bool Paused = false;
    std::vector<engine::Ref<battle::Ball>> Spawned;
    chapter::SkillConfig Config;
    chapter::SkillEffectRegistry Registry;
    chapter::SkillVfxService Vfx{chapter::ShippedSkillVfx(), Stage};
    // Must stay below the other members: its initializer calls context(), which takes the
    // addresses of Vfx, Config and Character.
    chapter::SkillRuntime Runtime{context(), Registry};

private:
    chapter::SkillContext context()
    {
        const auto spawn = [this](Vec2 from, Vec2 direction) {
            return Spawned.emplace_back(Launch(from, direction, 4)).Get();
        };
        return {.BattleField = &Field,
                .McTransform = &Character,
                .SpawnBall = [spawn](Vec2 direction) { return spawn({}, direction); },
                .SpawnBallAt = spawn,
                .SpawnAoe =
                    [this](Vec2 centre, float radius, int damage) {
                        player::BombExplosion::Spawn(Effects, centre).Init(radius, damage, false);
                    },
                .Vfx = &Vfx,
                .IsPaused = [this] { return Paused; },
                .Config = &Config};
    }
};
