/*
 * Turns the joystick's direction into flying shurikens and applies what the worn outfit changes.
 * The joystick leaves its direction in `_currentDirection`; shoot throws the main ball along it
 * and adds a pair or a throw backwards, depending on the outfit and the double-throw timer. Each
 * throw goes through launchBall, which lists the ball in `_balls` and listens for its end, so that
 * onBallDestroyed can take it off the list again.
 */
#include "battle/Arena.h"
#include "battle/shuriken/AimSupport.h"
#include "battle/shuriken/Ball.h"
#include "classic/run/GameplayController.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/utils/RandomHelper.h"
#include "foundation/utils/XRandom.h"
#include "player/EnergyBar.h"
#include "player/EnergyCircle.h"
#include "player/Gun.h"
#include "player/InputController.h"
#include "player/attacks/SpecialAttackOverlay.h"
#include "player/powerups/PowerUpItemsSpawner.h"

#include <algorithm>

namespace classic {

using data::OutfitType;
using engine::Vec2;

namespace {

/// Who wears each outfit, in the order of `OutfitType`.
constexpr std::array<std::string_view, 12> OutfitWearers{"chr001", "chr002", "chr003", "chr004", "chr005", "chr006",
                                                         "chr007", "chr008", "chr009", "chr010", "chr011", "chr012"};

struct Circle {
    float radius = 0.0f;
    float energy = 0.0f;
    float orbScale = 0.0f;
};
constexpr Circle WideCircle{3.5f, 6.0f, 1.0f};
constexpr Circle TightCircle{2.0f, 10.0f, 1.5f};

/// For the outfit that throws three at once.
constexpr float VolleyFireRate = 0.35714287f;
constexpr float PairOffset = 0.5f;
constexpr int LongAimBounces = 3;
constexpr int SpreadDegrees = 15;
constexpr float TripleThrowDegrees = 120.0f;
constexpr float CritChance = 0.02f;

} // namespace

void GameplayController::initOutfit()
{
    const data::Character* character = G::ProfileService().GetCurrentCharacter();
    // The place in the list is the outfit's value: "chr003" is found at offset 2, which is cast to
    // OutfitType. Without a character, or with an unlisted id, the gun keeps the outfit it has.
    const auto wearer = character ? std::ranges::find(OutfitWearers, character->Id) : OutfitWearers.end();
    if (wearer != OutfitWearers.end()) {
        _stage.Gun.SetOutfit(player::Outfit(static_cast<OutfitType>(wearer - OutfitWearers.begin())));
    }
    switch (_stage.Gun.Outfit().OutfitType()) {
    case OutfitType::OUTFIT_1:
        _stage.EnergyCircle.Init(WideCircle.radius, WideCircle.energy, WideCircle.orbScale);
        break;
    case OutfitType::OUTFIT_2:
        _stage.EnergyCircle.Init(TightCircle.radius, TightCircle.energy, TightCircle.orbScale);
        break;
    case OutfitType::OUTFIT_3:
        _stage.Gun.SetMultiplyFirerate(VolleyFireRate);
        break;
    case OutfitType::OUTFIT_4:
        _arena.Aim().SetBounceNumber(LongAimBounces, false);
        break;
    case OutfitType::OUTFIT_9:
        _wiring->Connect(_stage.Gun.OnActiveCharacter, this, &GameplayController::activeFireRateCharacter);
        _stage.EnergyBar.InitPointOfMaskInBar();
        break;
    default:
        break;
    }
    // Read after the switch, because two of the outfits set the circle up with a radius of their
    // own. Input and overlay must match the final one; a radius equal to the default gives the
    // overlay a scale of 1.
    const float radius = _stage.EnergyCircle.GetRadiusSize();
    _stage.InputController.UpdateCircleRadius(radius);
    _stage.SpecialAttackOverlay.SetAnimScale(radius / G::DataService().BlockConfig().DefaultRopeCircleSize);
}

void GameplayController::joystickChangeDirection(Vec2 direction)
{
    _currentDirection = direction;
    player::AimAlong(_stage.Gun, _arena.Aim(), direction);
}

void GameplayController::shoot()
{
    const OutfitType outfit = _stage.Gun.Outfit().OutfitType();
    battle::Ball& ball = launchBall(characterPosition(), calcDirection());
    // Just the main ball of a shot can be critical, with a chance of 2 in 100; the balls added
    // below are never drawn for.
    if (outfit == OutfitType::OUTFIT_8 && foundation::RandomHelper::Chance01(CritChance)) {
        ball.SetCritDame();
        ball.OnCritDamage.Subscribe(this, &GameplayController::onCritDamage);
    }
    if (outfit == OutfitType::OUTFIT_3) {
        shootPair(_currentDirection);
    }
    if (_activePowerUpTimer.contains(data::PowerUpType::DOUBLE_THROW)) {
        doubleThrow();
    }
}

void GameplayController::doubleThrow()
{
    const OutfitType outfit = _stage.Gun.Outfit().OutfitType();
    // With the ball already thrown ahead, these two split the full turn evenly: 0, 120 and -120
    // degrees.
    if (outfit == OutfitType::OUTFIT_6) {
        launchBall(characterPosition(), engine::Rotated(_currentDirection, TripleThrowDegrees));
        launchBall(characterPosition(), engine::Rotated(_currentDirection, -TripleThrowDegrees));
        return;
    }
    // calcDirection draws again, so with a spreading outfit this throw need not be the exact
    // opposite of the one ahead.
    launchBall(characterPosition(), -calcDirection());
    if (outfit == OutfitType::OUTFIT_3) {
        // Together with the throws in shoot this makes six shurikens, three each way.
        shootPair(-_currentDirection);
    }
}

/// One on each side of the main shuriken, and a little behind it.
void GameplayController::shootPair(Vec2 direction)
{
    // Normalized, so the gap does not depend on how far the stick is pushed. For a direction of
    // (0, 1), `ahead` is (0, 0.5) and `aside` is (-0.5, 0), which puts the two at (-0.5, -0.5) and
    // (0.5, -0.5) from the character.
    const Vec2 ahead = engine::Normalized(direction) * PairOffset;
    const Vec2 aside{-ahead.y, ahead.x};
    launchBall(characterPosition() + aside - ahead, direction);
    launchBall(characterPosition() - aside - ahead, direction);
}

Vec2 GameplayController::calcDirection() const
{
    if (_stage.Gun.Outfit().OutfitType() != OutfitType::OUTFIT_5) {
        return _currentDirection;
    }
    // Drawn anew on every call, in whole degrees to either side.
    const int degrees = foundation::XRandom::Range(-SpreadDegrees, SpreadDegrees);
    return engine::Rotated(_currentDirection, static_cast<float>(degrees));
}

battle::Ball& GameplayController::launchBall(Vec2 position, Vec2 direction)
{
    const data::Shuriken& shuriken = _currentShurikenData;
    battle::Ball& ball = _arena.CreateBall(shuriken.Id, position);
    _balls.emplace_back(ball);
    ball.Init(shuriken.Speed, engine::RoundToInt(static_cast<float>(shuriken.Damage)), shuriken.RotateSpeed,
              _stage.Gun.Outfit().OutfitType());
    // Subscribed before the shot, so that the end of the ball is not missed however soon it comes.
    ball.OnDestroyed.Subscribe(this, &GameplayController::onBallDestroyed);
    ball.Shoot(direction);
    return ball;
}

void GameplayController::onBallDestroyed(battle::Ball& ball)
{
    ball.OnDestroyed.Unsubscribe(this);
    ball.OnCritDamage.Unsubscribe(this);
    // Sweeps out entries whose ball is already gone as well, testing that first so that Get is
    // asked only of live ones.
    std::erase_if(_balls, [&ball](const auto& listed) { return !listed.Live() || listed.Get() == &ball; });
}

void GameplayController::onCritDamage(battle::Ball& ball)
{
    // Unsubscribed first, so one ball sets off one bomb. Its position has to be read before it is
    // destroyed.
    ball.OnCritDamage.Unsubscribe(this);
    _stage.PowerUpItemsSpawner.InitBombWhenCritDamage(ball.GetObject().Position());
    ball.Destroy();
}

void GameplayController::destroyBalls()
{
    // The list is swapped out before the loop, since onBallDestroyed erases from `_balls` and
    // would otherwise change the vector being walked.
    for (const engine::Ref<battle::Ball>& ball : std::exchange(_balls, {})) {
        if (ball.Live()) {
            ball->Destroy();
        }
    }
}

Vec2 GameplayController::characterPosition() const
{
    return _stage.Gun.GetObject().Position();
}

} // namespace classic
