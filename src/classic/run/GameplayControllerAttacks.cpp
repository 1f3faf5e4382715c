/*
 * Carries a special attack from full energy back to normal play, and runs the mask's short
 * fire-rate boost. Full energy arms the attack, at once or after a double tap; the first stroke
 * starts it, and the end of the cooldown closes it. Three flags rise in that order and are cleared
 * together in endSpecialAttack. Coroutines in _attackTasks time the arming and the release of the
 * enemies, so ending an attack also drops a release that was still due. The mask cannot be started
 * while an attack is pending.
 */
#include "battle/Arena.h"
#include "battle/coins/Coin.h"
#include "battle/shuriken/AimSupport.h"
#include "classic/run/GameplayController.h"
#include "classic/run/SurviveQuestController.h"
#include "engine/core/Time.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "platform/analytics/ICrashReporter.h"
#include "player/EnergyBar.h"
#include "player/Gun.h"
#include "player/Joystick.h"
#include "player/attacks/SpecialAttackController.h"
#include "player/attacks/SpecialAttackOverlay.h"
#include "player/pickups/UpgradeGunSpawner.h"

namespace classic {

using battle::ActivePriority;
using player::SpecialAttackOverlay;

namespace {

constexpr float ArmingSeconds = 0.5f;
/// How long the enemies still stand after an attack has begun, and after it has ended.
constexpr float HeadStartSeconds = 1.0f;
constexpr float RecoverySeconds = 0.5f;

// Both the energy needed to start the mask and the price taken for it.
constexpr float MaskEnergy = 35.0f;
constexpr double MaskSeconds = 10.0;

} // namespace

// Needs a running run, because _wiring is null outside one. The advanced katana waits for a double
// tap before arming; the other attack types arm at once.
void GameplayController::onMaxEnergy()
{
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::MaxEnergy);
    _isMaxEnergy = true;
    if (_attackType == data::SpecialAttackType::KATANA_ADVANCED) {
        _stage.SpecialAttackOverlay.Show(SpecialAttackOverlay::WaitForDoubleTap);
        _wiring->Connect(_stage.SpecialAttackController.OnDoubleTap, this, &GameplayController::prepareSA);
    } else {
        prepareSA();
    }
}

void GameplayController::prepareSA()
{
    // Dropped first, so that a further double tap cannot arm the same attack again. Without a
    // double tap nothing was connected here.
    _wiring->Disconnect(_stage.SpecialAttackController.OnDoubleTap);
    _arena.Field().UseSpecialAttack(true);
    _stage.Gun.SetEnable(false);
    _stage.Gun.StopCurrentPowerUp();
    _arena.Field().SetActiveAll(false, ActivePriority::SpecialAttack);
    setSpawning(false);
    _stage.SpecialAttackOverlay.Show(SpecialAttackOverlay::Prepare);
    _arena.Aim().SetActive(false);
    _stage.Joystick.Hide();
    // The gun's power-up has just been stopped, so its remaining seconds go with it.
    _activePowerUpTimer.erase(data::PowerUpType::FIRE_BREATH);
    reportTrigger(data::TargetType::SpecicalAttack);
    _view.surviveQuests.CheckResetCountDownQuest(data::ConditionType::SpecicalAttack);
    _attackTasks.Restart(waitToStartSA());
}

engine::Task<> GameplayController::waitToStartSA()
{
    // Raised before the wait: _isOnSpecialAttack follows only after it, and until then this flag
    // is what keeps applyControlStyle from leaving the joystick visible.
    _stage.UpgradeGunSpawner.IsPrepareSpecialAttack = true;
    _stage.Gun.PrepareSpecialAttack();
    co_await engine::Seconds(ArmingSeconds);
    if (SpecialAttackOverlay::NeedsIntro(_attackType)) {
        // With an intro, the attack becomes ready when OK is clicked, not when the arming time is
        // over.
        _wiring->Connect(_stage.SpecialAttackOverlay.OnOKClicked, this,
                         &GameplayController::onSpecialAttackOverlayOKClicked);
    } else {
        _stage.SpecialAttackController.SetReadyToAttack(true);
    }
    _isOnSpecialAttack = true;
    _isStartSpecialAttack = false;
}

void GameplayController::onSpecialAttackOverlayOKClicked()
{
    _wiring->Disconnect(_stage.SpecialAttackOverlay.OnOKClicked);
    _stage.SpecialAttackController.SetReadyToAttack(true);
}

void GameplayController::onStartAttack()
{
    // A sword says so at every stroke.
    if (std::exchange(_isStartSpecialAttack, true)) {
        return;
    }
    platform::ICrashReporter::Instance().Log("GamePlay onStartAttack");
    _stage.UpgradeGunSpawner.IsPrepareSpecialAttack = false;
    _stage.EnergyBar.UseSpecialAttack();
    _arena.Coins().UseSpecialAttack(true);
    // A loss may already be under way, and then spawning stays off.
    setSpawning(!_isLosing);
    _stage.SpecialAttackOverlay.OnAttackStart();
    _attackTasks.Restart(releaseField(HeadStartSeconds, false));
}

// The order matters: endSpecialAttack cancels _attackTasks, so the recovery must be started after
// it, and the field and spawning are held back again for that half second.
void GameplayController::onFinishCooldown()
{
    endSpecialAttack();
    _arena.Field().SetActiveAll(false, ActivePriority::SpecialAttack);
    setSpawning(false);
    _attackTasks.Start(releaseField(RecoverySeconds, true));
}

// Lets the enemies go after the delay, and after a loss has been resolved if one is in progress.
// The head start passes false, since the gun and the aim stay off while the attack runs; the
// recovery passes true and hands them back.
engine::Task<> GameplayController::releaseField(float delay, bool withControls)
{
    co_await engine::Seconds(delay);
    // This outranks the pause that follows a loss.
    if (_isLosing) {
        co_await engine::Until([this] { return !_isLosing; });
    }
    _arena.Field().SetActiveAll(true, ActivePriority::SpecialAttack);
    if (withControls) {
        setSpawning(true);
        _stage.Gun.SetEnable(true);
        _arena.Aim().SetActive(true);
    }
}

// Undoes the attack's own state, but leaves the field's pause, spawning, the gun's enabling and
// the aim to the caller.
void GameplayController::endSpecialAttack()
{
    _attackTasks.Cancel();
    // Also when the run has ended.
    if (_wiring) {
        _wiring->Disconnect(_stage.SpecialAttackOverlay.OnOKClicked);
        _wiring->Disconnect(_stage.SpecialAttackController.OnDoubleTap);
    }
    _stage.SpecialAttackOverlay.Hide();
    _stage.SpecialAttackController.SetReadyToAttack(false);
    _isOnSpecialAttack = false;
    _isStartSpecialAttack = false;
    _isMaxEnergy = false;
    _stage.UpgradeGunSpawner.IsPrepareSpecialAttack = false;
    _stage.Gun.CancelSpecialAttack();
    _stage.Joystick.Show();
    _arena.Coins().UseSpecialAttack(false);
    _arena.Field().UseSpecialAttack(false);
}

// Ending the attack cancels a pending releaseField, so the field is released here by hand. An
// attack already in its recovery has _isMaxEnergy cleared and is left alone: its releaseField goes
// on by itself once _isLosing falls.
void GameplayController::cancelSpecialAttackForRevive()
{
    if (_isMaxEnergy) {
        endSpecialAttack();
        _arena.Field().SetActiveAll(true, ActivePriority::SpecialAttack);
        _stage.EnergyBar.CancelSpecialAttack();
    }
}

// Does nothing below 35 energy, while an attack is pending or while the mask still runs. With 50
// energy, for example, 35 are charged and ten seconds begin.
void GameplayController::activeFireRateCharacter()
{
    if (_stage.EnergyBar.Current() >= MaskEnergy && !_isMaxEnergy && !_isStartCountdownActiveMask) {
        _stage.Gun.IncreaseFireRateWhenActiveMask();
        _stage.EnergyBar.SubEnergyWhenActiveMask(MaskEnergy);
        _currentCountDownValueInSeconds = MaskSeconds;
        _isStartCountdownActiveMask = true;
    }
}

void GameplayController::tickMask()
{
    if (!_isStartCountdownActiveMask) {
        return;
    }
    _currentCountDownValueInSeconds -= engine::Time::RealDelta();
    if (_currentCountDownValueInSeconds <= 0.0) {
        _currentCountDownValueInSeconds = 0.0;
        // Cleared together with the boost, so the fire rate is lowered once for the one time it
        // was raised.
        _isStartCountdownActiveMask = false;
        _stage.Gun.DecreseFireRateWhenDeactiveMask();
    }
}

} // namespace classic
