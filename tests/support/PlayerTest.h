#pragma once

#include "player/EnergyBar.h"
#include "player/EnergyCircle.h"
#include "player/Gun.h"
#include "player/InputController.h"
#include "player/Joystick.h"
#include "player/Stage.h"
#include "support/GameBattleTest.h"

/// The player's stage on a real arena, started as a run starts it, with the katana unlocked. The joystick aims the
/// gun, and each shot throws the equipped shuriken; but the gun holds its fire until `OpenFire`.
class PlayerTest : public GameBattleTest {
protected:
    static constexpr float AttackSeconds = 10.0f;

    PlayerTest();

    /// The first shot comes a second later.
    void OpenFire() { Player.Gun.SetEnable(true); }
    /// Aims at a point of the field by touching the `BASIC` joystick on that side.
    void AimAt(engine::Vec2 point);

    /// The finger, in world units. Each takes a frame.
    void Press(engine::Vec2 point);
    void MoveTo(engine::Vec2 point);
    void Release();

    player::Stage Player{engine::Object::Create("Player"), Arena};
    /// What the joystick last said.
    engine::Vec2 Aim{0.0f, -1.0f};
    int Shots = 0;

private:
    void turn(engine::Vec2 direction);
    void shoot();
};
