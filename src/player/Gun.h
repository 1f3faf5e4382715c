#pragma once

#include "data/tables/PowerUpType.h"
#include "data/tables/SpecialAttackType.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/IFireCone.h"
#include "player/Outfit.h"

#include <functional>

namespace battle {
class AimSupport;
class Block;
} // namespace battle

namespace engine {
class Collider;
}

namespace player {

class AnimationCharacterController;
class InputController;
class RendererOrder;

/// The player's character as the rest of the game sees it. It turns to the aim, says when a shot is due and reports
/// the enemy that reaches it. The shurikens are made by whoever listens to `Shoot`.
class Gun final : public engine::Component {
public:
    enum class ShootType { NORMAL, DOUBLE };

    Gun(InputController& inputController, AnimationCharacterController& characterController, engine::Collider& body);

    engine::Event<> Shoot;
    /// Raised by turns, just before `Shoot`, with the shoot type `DOUBLE`.
    engine::Event<> ShootLeft;
    engine::Event<> ShootRight;
    /// With the base rate, whenever the time between shots has been worked out anew.
    engine::Event<float> OnFireRateChanged;
    engine::Event<battle::Block&> OnLose;
    /// The masked character's ability was asked for by a double touch.
    engine::Event<> OnActiveCharacter;

    /// Set by the scene: makes the cone for a fire breath, and shows at the character that double throw begins.
    std::function<IFireCone&()> CreateFireCone;
    engine::Callback<> ShowBackthrowReceived;

    /// Starts a run. With a level of 0 or less the rate is the equipped shuriken's.
    void Init(float fireRate, float rotate, int level, float oldFireRate);
    /// Whether it fires.
    bool Enable() const { return _enable; }
    void SetEnable(bool enable) { _enable = enable; }
    /// The aim, in degrees anticlockwise from +x.
    float Rotate() const { return _rotate; }
    void SetRotate(float rotate);

    /// Shots a second, before the addition and the multiplier.
    float FireRate() const { return _fireRate; }
    float FireRateBeforeActiveMask() const { return _fireRateBeforeActiveMask; }
    int Level() const { return _level; }
    /// One gun upgrade.
    void AddFireRate(float amount);
    void SetAdditionFirerate(float value);
    void SetMultiplyFirerate(float value);
    void IncreaseFireRateWhenActiveMask();
    void DecreseFireRateWhenDeactiveMask();
    ShootType Type() const { return _shootType; }
    void SetShootType(ShootType type);

    data::PowerUpType PowerUpType() const { return _powerUpType; }
    void SetPowerUpType(data::PowerUpType type);
    /// Only the fire breath is the gun's business: its cone takes the place of the shots until it is stopped.
    void UsePowerUp(data::PowerUpType type);
    void StopCurrentPowerUp();

    /// `NORMAL` where none was set, as in a chapter run.
    const player::Outfit& Outfit() const { return _outfit; }
    void SetOutfit(player::Outfit outfit);

    void PrepareSpecialAttack();
    void UseSpecialAttack(data::SpecialAttackType attackType, bool active);
    void CancelSpecialAttack();
    void GameOver();
    /// Freezes the character's pose, or lets it move again.
    void DoAnimation(bool active);

    /// An enemy has been reported, and no other is until a revive.
    bool IsDead() const { return _isDead; }
    void DoOneMoreChance() { _isDead = false; }
    void ReviveAfterHit() { _isDead = false; }

    /// Draws the character just in front of or behind an object; without one, further forward or back than it is.
    void Forward(const engine::Object* object = nullptr);
    void Backward(const engine::Object* object = nullptr);

private:
    enum class Side { None, Left, Right };

    void Update() override;
    void shoot();
    void recalcDelay();
    void endFireCone();
    void onTouched(engine::Collider& other);
    void onDoubleTouched();

    AnimationCharacterController& _characterController;
    RendererOrder& _rendererOrder;
    bool _enable = false;
    float _fireRate = 0.0f;
    float _rotate = 0.0f;
    int _level = 0;
    float _cooldownInSeconds = 0.0f;
    float _delayPerShotInSeconds = 0.0f;
    engine::Ref<IFireCone> _currentAttack;
    bool _usePowerUp = false;
    bool _isDead = false;
    data::PowerUpType _powerUpType = data::PowerUpType::NORMAL;
    float _additionFirerate = 0.0f;
    float _multiplyFirerate = 1.0f;
    ShootType _shootType = ShootType::NORMAL;
    Side _currentSide = Side::None;
    player::Outfit _outfit;
    float _fireRateBeforeActiveMask = 0.0f;
};

/// The character with its figure and collider, at the parent's origin.
Gun& BuildGun(engine::Object& parent, InputController& inputController);

/// Turns the character and the aim guide together to a direction.
void AimAlong(Gun& gun, battle::AimSupport& guide, engine::Vec2 direction);

} // namespace player
