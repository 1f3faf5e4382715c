#pragma once

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockMove.h"
#include "battle/effects/EffectSpawner.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "battle/shuriken/Ball.h"
#include "engine/scene/Object.h"
#include "support/ServicesTest.h"

/// A real arena with nobody in it, on the services that a battle needs. Blocks walk to the origin.
class BattleTest : public ServicesTest {
protected:
    explicit BattleTest(Boot boot = BootServices) : ServicesTest(std::move(boot)) {}

    using Kind = battle::Block::Type;

    struct Throwing {
        int damage = 1;
        int maxBounce = battle::Ball::NoLimit;
        float speed = 20.0f;
    };

    /// On the field and walking. It can be hurt from the next physics step on, if it is in view.
    battle::Block& Spawn(Kind kind, engine::Vec2 position, int health = 10);
    /// The same, standing still and open to damage at once.
    battle::Block& Stand(Kind kind, engine::Vec2 position, int health = 10);
    battle::Ball& Throw(engine::Vec2 from, engine::Vec2 direction, Throwing how);
    battle::Ball& Throw(engine::Vec2 from, engine::Vec2 direction) { return Throw(from, direction, {}); }
    /// Throws one shuriken from close by on that side, and runs frames until it has broken on the block.
    void Strike(battle::Block& block, int damage = 1, engine::Vec2 side = {0.0f, -1.0f});

    battle::Arena& Arena = engine::Object::Create("Arena").Add<battle::Arena>();
    battle::BattleField& Field = Arena.Field();
    battle::EffectSpawner& Effects = Arena.Effects();
};
