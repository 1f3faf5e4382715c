#include "devtools/enemies/EnemyTestController.h"

#include "battle/Arena.h"
#include "battle/shuriken/AimSupport.h"
#include "battle/shuriken/Ball.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "player/Gun.h"
#include "player/powerups/BombExplosion.h"

// The enemy test's shurikens: made from the current shuriken and the skills' stats, aimed by hand or at the nearest
// enemy, and ended by their age.

namespace devtools {

using chapter::StatType;
using engine::Vec2;

void EnemyTestController::shoot()
{
    if (!_ready) {
        return;
    }
    if (battle::Ball* ball = createBall(std::nullopt)) {
        ball->Shoot(_dir);
    }
}

battle::Ball* EnemyTestController::createBall(std::optional<Vec2> at)
{
    if (!_shuriken) {
        return nullptr;
    }
    chapter::RunStats& stats = _skills.Stats();
    battle::Ball& ball = _arena.CreateBall(_shuriken->Id, at.value_or(characterPosition()));
    ball.Init(stats.Get(StatType::ProjectileSpeed, _ballSpeed),
              stats.GetInt(StatType::Damage, static_cast<float>(_ballDamage)), _shuriken->RotateSpeed,
              _gun.Outfit().OutfitType());
    ball.SetMaxBounce(stats.GetInt(StatType::MaxBounce, static_cast<float>(_maxBounce)));
    // Test shurikens leave the view and come to an end by their age instead.
    ball.SuppressOffScreenDestruction = true;
    _ballSpawnTime.emplace_back(ball, engine::Time::Now());
    _skills.RegisterBall(ball);
    return &ball;
}

void EnemyTestController::sweepBalls()
{
    const float now = engine::Time::Now();
    std::erase_if(_ballSpawnTime, [&](const auto& entry) {
        const auto& [ball, born] = entry;
        if (!ball.Live()) {
            return true;
        }
        if (now - born < _ballLifetime) {
            return false;
        }
        if (ball->GetObject().IsActiveInTree()) {
            ball->Destroy();
        }
        return true;
    });
}

void EnemyTestController::fireFrom(Vec2 from, Vec2 target)
{
    Vec2 direction = target - from;
    if (engine::Dot(direction, direction) < 0.0001f) {
        direction = {0.0f, 1.0f};
    }
    if (battle::Ball* ball = createBall(from)) {
        ball->Shoot(engine::Normalized(direction));
    }
}

void EnemyTestController::spawnAoe(Vec2 centre, float radius, int damage)
{
    player::BombExplosion::Spawn(_arena.Effects(), centre).Init(radius, damage, false);
}

// The gun keeps the rate it was started with; the addition takes it to the tuned rate with the skills' bonuses.
void EnemyTestController::applyStatsToGun()
{
    _gun.SetAdditionFirerate(_skills.Stats().Get(StatType::FireRate, _fireRate) - _gun.FireRate());
    _gun.SetMultiplyFirerate(1.0f);
}

void EnemyTestController::autoAim()
{
    const std::optional<Vec2> target = _arena.Field().TryGetAutoAimTarget(characterPosition());
    if (!target) {
        return;
    }
    const Vec2 towards = *target - characterPosition();
    if (engine::Dot(towards, towards) >= 0.0001f) {
        aimAlong(engine::Normalized(towards));
    }
}

// Presses on a panel never reach the game, so they do not aim.
void EnemyTestController::handleAimInput()
{
    if (!engine::Input::IsTouching()) {
        return;
    }
    _lastMouseWorld = engine::Input::WorldPosition();
    const Vec2 towards = _lastMouseWorld - characterPosition();
    if (engine::Dot(towards, towards) >= 0.01f) {
        aimAlong(engine::Normalized(towards));
    }
}

void EnemyTestController::aimAlong(Vec2 direction)
{
    _dir = direction;
    player::AimAlong(_gun, _arena.Aim(), direction);
}

void EnemyTestController::applyCamera()
{
    engine::Camera& camera = engine::Camera::Main();
    camera.SetHalfHeight(std::max(_cfg.CameraZoom, 1.0f));
    camera.SetPosition(characterPosition());
}

Vec2 EnemyTestController::characterPosition() const
{
    return _gun.GetObject().Position();
}

} // namespace devtools
