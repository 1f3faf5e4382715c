/*
 * Times the character's shots, passes the aim on to its figure and the fire cone, and reports a
 * living enemy that touches it. `Update` counts a cooldown down and raises the shot events;
 * `recalcDelay` works out the wait from base rate, addition and multiplier, and must run after a
 * change to one of them. A fire breath holds the cooldown until `StopCurrentPowerUp` or `Init`
 * ends it. After `OnLose`, touches are ignored until the dead flag is cleared.
 */
#include "player/Gun.h"

#include "battle/blocks/Block.h"
#include "battle/health/Health.h"
#include "battle/shuriken/AimSupport.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "player/AnimationCharacterController.h"
#include "player/InputController.h"
#include "player/RendererOrder.h"

namespace player {

using namespace engine;

namespace {

constexpr float FirstShotSeconds = 1.0f;
constexpr float DelayWithoutRate = 1.0f;

} // namespace

Gun::Gun(InputController& inputController, AnimationCharacterController& characterController, Collider& body)
    : _characterController(characterController), _rendererOrder(characterController.GetObject().Get<RendererOrder>())
{
    body.OnTriggerEnter.Subscribe(this, &Gun::onTouched);
    // For an enemy that arrived while the character could not be hit, and is still there.
    body.OnTriggerStay.Subscribe(this, &Gun::onTouched);
    inputController.OnDoubleTouched.Subscribe(this, &Gun::onDoubleTouched);
}

void Gun::Init(float fireRate, float rotate, int level, float oldFireRate)
{
    _fireRate = level > 0 ? fireRate : G::ProfileService().GetCurrentShuriken().FireRate;
    _level = std::max(level, 1);
    _fireRateBeforeActiveMask = oldFireRate;
    _enable = true;
    _isDead = false;
    SetShootType(ShootType::NORMAL);
    _additionFirerate = 0.0f;
    _multiplyFirerate = 1.0f;
    _cooldownInSeconds = FirstShotSeconds;
    _powerUpType = data::PowerUpType::NORMAL;
    endFireCone();

    _characterController.Init();
    // Needs the rate, addition and multiplier set above. It leaves the running cooldown alone, so
    // the first shot still waits `FirstShotSeconds`.
    recalcDelay();
    SetRotate(rotate);
    _rendererOrder.Init();
}

void Gun::SetRotate(float rotate)
{
    _rotate = rotate;
    _characterController.SetRotate(rotate, _powerUpType);
    if (IFireCone* cone = _currentAttack.Live()) {
        cone->ConeObject().SetRotation(rotate);
    }
}

void Gun::AddFireRate(float amount)
{
    _fireRate += amount;
    // The stored rate grows too, so an upgrade taken while the mask is active outlasts it: with 2
    // raised to 3, an upgrade of 0.4 gives 3.4 now and 2.4 once the mask is off.
    _fireRateBeforeActiveMask += amount;
    ++_level;
    recalcDelay();
}

void Gun::SetAdditionFirerate(float value)
{
    _additionFirerate = value;
    recalcDelay();
}

void Gun::SetMultiplyFirerate(float value)
{
    _multiplyFirerate = value;
    recalcDelay();
}

void Gun::IncreaseFireRateWhenActiveMask()
{
    // Saved before the raise, for `DecreseFireRateWhenDeactiveMask` to restore. The two calls go
    // in pairs: a second raise in a row would save the raised rate as the base.
    _fireRateBeforeActiveMask = _fireRate;
    _fireRate += _fireRate * C::GameConfig::Outfit::Outfit9::IncreasePercent;
    recalcDelay();
}

void Gun::DecreseFireRateWhenDeactiveMask()
{
    _fireRate = _fireRateBeforeActiveMask;
    recalcDelay();
}

void Gun::SetShootType(ShootType type)
{
    _shootType = type;
    // `DOUBLE` starts at the left, whichever side threw last. With `None`, `shoot` raises `Shoot`
    // alone.
    _currentSide = type == ShootType::DOUBLE ? Side::Left : Side::None;
}

void Gun::SetPowerUpType(data::PowerUpType type)
{
    _powerUpType = type;
    if (type == data::PowerUpType::DOUBLE_THROW) {
        ShowBackthrowReceived();
    }
}

void Gun::UsePowerUp(data::PowerUpType type)
{
    if (type != data::PowerUpType::FIRE_BREATH) {
        return;
    }
    // Ends a cone that still burns, since `_currentAttack` can hold only one.
    endFireCone();
    IFireCone& cone = CreateFireCone();
    cone.ConeObject().SetParent(&GetObject());
    const data::DataService& tables = G::DataService();
    cone.Init(RoundToInt(tables.GetFirebreathDamage()), RoundToInt(tables.GetFirebreathDamageFrequency()), _rotate);
    _currentAttack = cone;
    // Holds the cooldown in `Update` where it is; after the cone, the shots go on with the time
    // that was left.
    _usePowerUp = true;
    _powerUpType = type;
    _characterController.SetRotate(_rotate, _powerUpType);
}

void Gun::StopCurrentPowerUp()
{
    // Of the power-ups only the fire breath sets this flag, so a type given through
    // `SetPowerUpType` alone is not reset here.
    if (_usePowerUp) {
        endFireCone();
        _powerUpType = data::PowerUpType::NORMAL;
        _characterController.SetRotate(_rotate, _powerUpType);
    }
}

void Gun::SetOutfit(player::Outfit outfit)
{
    _outfit = outfit;
}

void Gun::PrepareSpecialAttack()
{
    _characterController.PrepareSpecialActtack();
}

void Gun::UseSpecialAttack(data::SpecialAttackType /*attackType*/, bool active)
{
    _characterController.UseSpecialAttack(active);
}

void Gun::CancelSpecialAttack()
{
    _characterController.CancelSpecialAttack();
}

void Gun::GameOver()
{
    _characterController.GameOver();
}

void Gun::DoAnimation(bool active)
{
    _characterController.SetActive(active);
}

void Gun::Forward(const Object* object)
{
    _rendererOrder.Forward(object);
}

void Gun::Backward(const Object* object)
{
    _rendererOrder.Backward(object);
}

void Gun::Update()
{
    if (!_enable || _usePowerUp || _cooldownInSeconds <= 0.0f) {
        return;
    }
    _cooldownInSeconds -= Time::Delta();
    if (_cooldownInSeconds <= 0.0f) {
        shoot();
        // Read after the handlers have run, so a rate they change already counts for the next
        // wait. The overshoot is dropped, and a long frame gives one shot at most.
        _cooldownInSeconds = _delayPerShotInSeconds;
    }
}

void Gun::shoot()
{
    if (_currentSide == Side::Right) {
        ShootRight.Raise();
        _currentSide = Side::Left;
    } else if (_currentSide == Side::Left) {
        ShootLeft.Raise();
        _currentSide = Side::Right;
    }
    Shoot.Raise();
}

void Gun::recalcDelay()
{
    const float rate = (_fireRate + _additionFirerate) * _multiplyFirerate;
    // A base of 2 with an addition of 0.5 and a multiplier of 2 makes 5 shots a second, so 0.2
    // seconds each. A rate of 0 or less falls back to a fixed delay instead of dividing by it.
    _delayPerShotInSeconds = rate > 0.0f ? 1.0f / rate : DelayWithoutRate;
    OnFireRateChanged.Raise(_fireRate);
}

void Gun::endFireCone()
{
    _usePowerUp = false;
    // The reference is emptied before the cone is destroyed, so code that this sets off finds no
    // current attack.
    if (IFireCone* cone = std::exchange(_currentAttack, nullptr).Live()) {
        cone->DestroyAttack();
    }
}

void Gun::onTouched(Collider& other)
{
    if (_isDead || other.GetObject().Tag() != C::GameConfig::Tag::Block) {
        return;
    }
    auto* block = other.GetObject().Find<battle::Block>();
    if (block && block->Health().Current() > 0 && block->Enable() && !block->IsGummed()) {
        // Handlers run before the flag is set, so a revive has to come after they return; one made
        // inside a handler would be overwritten by the next line.
        OnLose.Raise(*block);
        _isDead = true;
    }
}

void Gun::onDoubleTouched()
{
    if (_outfit.OutfitType() == player::Outfit::Type::OUTFIT_9) {
        OnActiveCharacter.Raise();
    }
}

void AimAlong(Gun& gun, battle::AimSupport& guide, engine::Vec2 direction)
{
    // Worked out once, so that figure and guide cannot differ: (0, 1) gives 90 degrees for both.
    const float angle = engine::AngleOf(direction);
    gun.SetRotate(angle);
    guide.SetRotate(angle);
    guide.SetDirection(direction);
}

} // namespace player
