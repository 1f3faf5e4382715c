/*
 * The joystick's direction is kept and each shot of the gun becomes one or more balls around it.
 * Every ball made here, skill balls included, passes through launchBall, which gives it the
 * current stats and registers it with the skill runtime and the draft scheduler. The equipped
 * shuriken supplies the base values, and _runStats turns them into those of the run.
 */
#include "battle/Arena.h"
#include "battle/shuriken/AimSupport.h"
#include "battle/shuriken/Ball.h"
#include "chapter/LevelData.h"
#include "chapter/draft/LevelUpDraftScheduler.h"
#include "chapter/draft/SkillConfig.h"
#include "chapter/run/LevelGameplayController.h"
#include "chapter/skills/SkillRuntime.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"
#include "player/Gun.h"
#include "player/Joystick.h"
#include "player/RunWiring.h"

#include <algorithm>

namespace chapter {

using engine::Vec2;

namespace {

// In degrees. Aim, joystick and gun all start from it, so they agree before the first input.
constexpr float StraightDown = -90.0f;
/// Between the neighbouring shurikens of one throw.
constexpr float FanDegrees = 12.0f;

/// What a double throw adds to each throw, in degrees from the aim.
std::vector<float> extraThrowAngles(data::OutfitType outfit)
{
    switch (outfit) {
    case data::OutfitType::OUTFIT_6:
        return {120.0f, -120.0f};
    case data::OutfitType::OUTFIT_3:
        return {180.0f, 180.0f, 180.0f};
    default:
        return {180.0f};
    }
}

} // namespace

// The shuriken is loaded first because the gun's rate and every later ball are worked out from it.
// Its bounces at the player's item level go into the shared skill config, where currentMaxBounce
// finds them as the base.
void LevelGameplayController::setupGun()
{
    const data::ProfileService& profile = G::ProfileService();
    _currentShurikenData = profile.GetCurrentShuriken();
    LevelData::SkillConfig().BaseMaxBounce = data::DataService::GetShurikenBouncesAtLevel(
        &_currentShurikenData, profile.GetItemLevel(_currentShurikenData.Id));

    _arena.Aim().Init(StraightDown);
    _stage.Joystick.Init(StraightDown);
    _stage.Joystick.ResetJoystick();
    _stage.Gun.Init(_currentShurikenData.FireRate, StraightDown, 1, 0.0f);
    applyStatsToGun();

    _wiring->Connect(_runStats.OnChanged, this, &LevelGameplayController::applyStatsToGun);
    _wiring->ConnectShots(_stage, this);
}

void LevelGameplayController::joystickChangeDirection(Vec2 direction)
{
    _currentDirection = direction;
    player::AimAlong(_stage.Gun, _arena.Aim(), direction);
}

void LevelGameplayController::shoot()
{
    // At least one ball is thrown, even if the stat falls to 0 or below.
    const int count = std::max(_runStats.GetInt(StatType::ProjectileCount, 1.0f), 1);
    for (int i = 0; i < count; ++i) {
        // Centres the fan on the aim. Three balls get -1, 0 and 1, so -12, 0 and 12 degrees; two
        // get -0.5 and 0.5, so -6 and 6, with none on the aim itself.
        const float place = static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f;
        launchBall(characterPosition(), engine::Rotated(_currentDirection, place * FanDegrees));
    }
    if (_activePowerUpTimer.contains(data::PowerUpType::DOUBLE_THROW)) {
        doubleThrow();
    }
}

// Adds a fixed set per throw that does not grow with the projectile count. By default it is one
// ball straight backwards.
void LevelGameplayController::doubleThrow()
{
    for (const float angle : extraThrowAngles(_stage.Gun.Outfit().OutfitType())) {
        launchBall(characterPosition(), engine::Rotated(_currentDirection, angle));
    }
}

// Stats, bounce limit and both registrations come before Shoot, so the ball is fully set up when
// it starts to move.
battle::Ball& LevelGameplayController::launchBall(Vec2 position, Vec2 direction)
{
    const data::Shuriken& shuriken = _currentShurikenData;
    battle::Ball& ball = _arena.CreateBall(shuriken.Id, position);
    ball.Init(_runStats.Get(StatType::ProjectileSpeed, shuriken.Speed),
              _runStats.GetInt(StatType::Damage, static_cast<float>(shuriken.Damage)), shuriken.RotateSpeed);
    ball.SetMaxBounce(currentMaxBounce());
    _skillRuntime->RegisterBall(ball);
    _scheduler->RegisterBall(ball);
    ball.Shoot(direction);
    return ball;
}

int LevelGameplayController::currentMaxBounce() const
{
    return _runStats.GetInt(StatType::MaxBounce, static_cast<float>(LevelData::SkillConfig().BaseMaxBounce));
}

// The gun wants the bonus apart from its base, while the stats return the total. A base of 2
// raised to 2.5 gives an addition of 0.5. The multiplier stays at 1, or the bonus would be scaled
// again.
void LevelGameplayController::applyStatsToGun()
{
    const float base = _currentShurikenData.FireRate;
    _stage.Gun.SetAdditionFirerate(_runStats.Get(StatType::FireRate, base) - base);
    _stage.Gun.SetMultiplyFirerate(1.0f);
}

Vec2 LevelGameplayController::characterPosition() const
{
    return _stage.Gun.GetObject().Position();
}

} // namespace chapter
