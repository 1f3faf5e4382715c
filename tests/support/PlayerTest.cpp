/*
 * Wires a player stage to a test arena and drives it through simulated finger input. A press makes
 * the joystick report a direction, `turn` stores it and rotates the gun and the arena's aim, and
 * each shot the gun signals makes `shoot` throw a ball along the stored direction. The constructor
 * subscribes both handlers after the parts are set up, so nothing the joystick reports during its
 * own setup changes `Aim`.
 */
#include "support/PlayerTest.h"

#include "battle/shuriken/AimSupport.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"

using namespace engine;

namespace {

constexpr float StraightDown = -90.0f;
constexpr int MaxBounce = 5;

} // namespace

PlayerTest::PlayerTest()
{
    Profile().SetUnlockKatana(true);
    Arena.Aim().Init(StraightDown);
    Player.Joystick.Init(StraightDown);
    Player.Joystick.ResetJoystick();
    Player.Gun.Init(Profile().GetCurrentShuriken().FireRate, StraightDown, 1, 0.0f);
    Player.Gun.SetEnable(false);
    Player.EnergyCircle.Init();
    // The radius comes from the circle, so the circle has to be initialised first.
    Player.InputController.UpdateCircleRadius(Player.EnergyCircle.GetRadiusSize());
    const data::BlockConfig& config = Tables().BlockConfig();
    Player.EnergyBar.Init(0.0f, config.MaxEnergy, config.DepleteEnergyRatePerSecond, AttackSeconds,
                          data::SpecialAttackType::KATANA_BASIC);

    Player.Joystick.OnDirectionChanged.Subscribe(&Arena, [this](Vec2 direction) { turn(direction); });
    Player.Gun.Shoot.Subscribe(&Arena, [this] { shoot(); });
}

void PlayerTest::AimAt(Vec2 point)
{
    // Only the point's direction from the world origin counts: (3, 4) touches the spot (0.6, 0.8)
    // away from the joystick's position.
    Press(Player.Joystick.GetObject().Position() + Normalized(point));
    Release();
}

void PlayerTest::Press(Vec2 point)
{
    Input::FeedDown(Camera::Main().WorldToCanvas(point));
    Frames();
}

void PlayerTest::MoveTo(Vec2 point)
{
    Input::FeedMove(Camera::Main().WorldToCanvas(point));
    Frames();
}

void PlayerTest::Release()
{
    Input::FeedUp();
    Frames();
}

void PlayerTest::turn(Vec2 direction)
{
    Aim = direction;
    Player.Gun.SetRotate(AngleOf(direction));
    Arena.Aim().SetRotate(AngleOf(direction));
    Arena.Aim().SetDirection(direction);
}

void PlayerTest::shoot()
{
    ++Shots;
    const data::Shuriken& shuriken = Profile().GetCurrentShuriken();
    battle::Ball& ball = Arena.CreateBall(shuriken.Id, Player.Gun.GetObject().Position());
    ball.Init(shuriken.Speed, shuriken.Damage, shuriken.RotateSpeed, Player.Gun.Outfit().OutfitType());
    ball.SetMaxBounce(MaxBounce);
    ball.Shoot(Aim);
}
