/*
 * Carries a special attack through its three phases. A full energy bar leads to onMaxEnergy, which
 * stops the field and starts beginSA; that makes the attack ready after a short wait, or after a
 * click on OK where an introduction is due. onStartAttack sets the field moving again, and
 * onFinishCooldown returns to Charging. Each phase change is written to _attackPhase before
 * refreshControls is called, since that method reads it.
 */
#include "battle/Arena.h"
#include "chapter/run/LevelGameplayController.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "player/EnergyBar.h"
#include "player/EnergyCircle.h"
#include "player/Gun.h"
#include "player/InputController.h"
#include "player/Joystick.h"
#include "player/RunWiring.h"
#include "player/attacks/SpecialAttackController.h"
#include "player/attacks/SpecialAttackOverlay.h"

namespace chapter {

using battle::ActivePriority;
using player::SpecialAttackController;
using player::SpecialAttackOverlay;

namespace {

constexpr float AttackSeconds = 10.0f;
constexpr float PreparationSeconds = 0.5f;

} // namespace

void LevelGameplayController::setupSpecialAttack()
{
    data::ProfileService& profile = G::ProfileService();
    // Unlocked first, then equipped, and only then is the type read, as the bar, the controller
    // and the overlay are all set up for it.
    if (!profile.IsUnlockKatana()) {
        profile.SetUnlockKatana(true);
    }
    profile.EnsureKatanaEquipped();

    const SpecialAttackController::Type type = SpecialAttackController::EquippedType();
    const data::BlockConfig& config = G::DataService().BlockConfig();
    _stage.EnergyBar.Init(0.0f, config.MaxEnergy, config.DepleteEnergyRatePerSecond, AttackSeconds, type);
    _stage.SpecialAttackController.Init(type);
    _stage.SpecialAttackOverlay.Init(type);
    _stage.EnergyCircle.Init();
    _stage.InputController.UpdateCircleRadius(_stage.EnergyCircle.GetRadiusSize());

    _wiring->ConnectEnergy(_stage, this);
    _wiring->Connect(_stage.SpecialAttackController.OnActiveAttack,
                     [this, type](bool active) { _stage.Gun.UseSpecialAttack(type, active); });
}

void LevelGameplayController::onMaxEnergy()
{
    // A bar that fills during a pause is remembered, and resumeGameplay calls this method again.
    if (_paused || _levelEnded) {
        // The bar says so only once.
        _energyWaiting = true;
        return;
    }
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::MaxEnergy);
    _attackPhase = AttackPhase::Preparing;
    _arena.Field().UseSpecialAttack(true);
    // The attack puts a fire breath out for good: nothing lights it again, so its roar and its time end with it.
    if (_activePowerUpTimer.erase(data::PowerUpType::FIRE_BREATH) > 0) {
        onPowerUpEnd(data::PowerUpType::FIRE_BREATH);
    }
    _stage.Gun.StopCurrentPowerUp();
    _arena.Field().SetActiveAll(false, ActivePriority::SpecialAttack);
    _stage.SpecialAttackOverlay.Show(SpecialAttackOverlay::Prepare);
    _stage.Joystick.Hide();
    refreshControls();
    _attackPreparation.Restart(beginSA());
}

engine::Task<> LevelGameplayController::beginSA()
{
    _stage.Gun.PrepareSpecialAttack();
    // unwire and onFinishCooldown cancel this task, so nothing after the wait runs for an attack
    // or a run that is over.
    co_await engine::Seconds(PreparationSeconds);
    const bool explains = SpecialAttackOverlay::NeedsIntro(SpecialAttackController::EquippedType());
    // When there is something to explain, the attack stays not ready until OK is clicked; the
    // handler then disconnects itself.
    if (explains) {
        _wiring->Connect(_stage.SpecialAttackOverlay.OnOKClicked, this,
                         &LevelGameplayController::onSpecialAttackOverlayOKClicked);
    }
    _stage.SpecialAttackController.SetReadyToAttack(!explains);
}

void LevelGameplayController::onSpecialAttackOverlayOKClicked()
{
    _wiring->Disconnect(_stage.SpecialAttackOverlay.OnOKClicked);
    _stage.SpecialAttackController.SetReadyToAttack(true);
}

void LevelGameplayController::onStartAttack()
{
    // Waves go on from here, while the gun stays off: saOn holds until onFinishCooldown.
    _attackPhase = AttackPhase::Attacking;
    _stage.EnergyBar.UseSpecialAttack();
    _arena.Field().SetActiveAll(true, ActivePriority::SpecialAttack);
    _stage.SpecialAttackOverlay.OnAttackStart();
    refreshControls();
}

void LevelGameplayController::onFinishCooldown()
{
    _attackPhase = AttackPhase::Charging;
    // Stops a beginSA still waiting, which could make the attack ready again after it was called
    // off.
    _attackPreparation.Cancel();
    // Also when the run's end aborts the attack.
    if (_wiring) {
        _wiring->Disconnect(_stage.SpecialAttackOverlay.OnOKClicked);
    }
    _stage.SpecialAttackOverlay.Hide();
    _stage.SpecialAttackController.SetReadyToAttack(false);
    _stage.Gun.CancelSpecialAttack();
    _stage.Joystick.Show();
    _arena.Field().UseSpecialAttack(false);
    // At the run's end the pause that follows stops them again.
    _arena.Field().SetActiveAll(true, ActivePriority::SpecialAttack);
    refreshControls();
}

void LevelGameplayController::abortSpecialAttack()
{
    // Covers Preparing as well as Attacking; while Charging there is nothing to call off, and the
    // bar is left alone.
    if (saOn()) {
        onFinishCooldown();
        _stage.EnergyBar.CancelSpecialAttack();
    }
}

} // namespace chapter
