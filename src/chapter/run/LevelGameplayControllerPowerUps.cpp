/*
 * A collected item starts its effect and gets a timer in _activePowerUpTimer; when the time is up,
 * the effect is taken back. An entry in that map is what marks a kind as active, and shoot() reads
 * it for the double throw. The timers are advanced by tickSkills, so they stand still while the
 * run is paused.
 */
#include "battle/Arena.h"
#include "chapter/run/LevelGameplayController.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "player/Gun.h"
#include "player/RunWiring.h"
#include "player/pickups/UpgradeGunSpawner.h"
#include "player/powerups/PowerUpItemsSpawner.h"

namespace chapter {

using data::PowerUpType;
namespace Sound = C::AudioIds::Sound;

void LevelGameplayController::setupPowerUps()
{
    _stage.PowerUpItemsSpawner.Init();
    _stage.UpgradeGunSpawner.Init();
    _wiring->ConnectPowerUps(_stage, this);
}

void LevelGameplayController::onPowerUp(player::PowerUp& item)
{
    // A second item of a kind only starts the time anew.
    const PowerUpType type = item.PowerType();
    // A kind already running skips startPowerUp, so its sound and effect do not start twice. Time
    // is replaced, not added: an item of 5 s taken with 2 s left gives 5 s, not 7. An item that is
    // refused gets no timer.
    if (_activePowerUpTimer.contains(type) || startPowerUp(type)) {
        _activePowerUpTimer[type] = item.TimeLast();
        refreshControls();
    }
}

// Returns false when the item has no effect now: the double throw and the fire breath are refused
// while saOn() holds, the freeze is not.
bool LevelGameplayController::startPowerUp(PowerUpType type)
{
    if (type == PowerUpType::FREEZE_WIND) {
        G::AudioPlayer().PlaySound(Sound::Freeze);
        _arena.Field().UsePowerUp(true, type);
        _stage.Gun.SetPowerUpType(type);
    } else if (type == PowerUpType::DOUBLE_THROW && !saOn()) {
        G::AudioPlayer().PlaySound(Sound::BackThrow);
        _stage.Gun.SetPowerUpType(type);
    } else if (type == PowerUpType::FIRE_BREATH && !saOn()) {
        G::AudioPlayer().PlaySound(Sound::FireBreath);
        _stage.Gun.UsePowerUp(type);
    } else {
        return false;
    }
    return true;
}

void LevelGameplayController::tickPowerUpTimers(float dt)
{
    for (auto timer = _activePowerUpTimer.begin(); timer != _activePowerUpTimer.end();) {
        const PowerUpType type = timer->first;
        timer->second -= dt;
        if (timer->second > 0.0f) {
            ++timer;
        } else {
            // The entry goes before the effect ends, so that refreshControls no longer finds it
            // active. The kind was copied above because erasing destroys the key.
            timer = _activePowerUpTimer.erase(timer);
            onPowerUpEnd(type);
        }
    }
}

void LevelGameplayController::onPowerUpEnd(PowerUpType type)
{
    if (type == PowerUpType::FIRE_BREATH) {
        G::AudioPlayer().StopSound(Sound::FireBreath);
        _stage.Gun.StopCurrentPowerUp();
        refreshControls();
        return;
    }
    if (type == PowerUpType::FREEZE_WIND) {
        _arena.Field().UsePowerUp(false, type);
    }
    _stage.Gun.SetPowerUpType(PowerUpType::NORMAL);
}

void LevelGameplayController::onUpgradeGun(player::UpgradeGun& item)
{
    // The gun is not touched here. A change of the stats reaches it through applyStatsToGun, which
    // setupGun connects.
    _runStats.Add({.Type = StatType::FireRate, .Flat = item.Amount()});
    playSkillPickedFx();
}

} // namespace chapter
