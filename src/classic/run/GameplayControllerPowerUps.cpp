/*
 * Runs the power-ups of a classic run and answers to objects that enter or leave the field. A
 * taken item puts its time into `_activePowerUpTimer`, whose keys are the effects now running;
 * tickPowerUpTimers counts these down and hands each one that has run out to onPowerUpEnd. Three
 * methods with a flag switch the effects themselves, so start and end go through the same code. A
 * special attack or a run being lost decides what may start and what is switched back on.
 */
#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/health/Health.h"
#include "battle/shuriken/AimSupport.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "classic/run/GameplayController.h"
#include "classic/run/LevelPanel.h"
#include "classic/run/SurviveQuestController.h"
#include "data/quests/QuestService.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/events/EventObsever.h"
#include "player/Gun.h"
#include "player/pickups/LevelUpEffect.h"
#include "player/pickups/UpgradeGun.h"
#include "player/pickups/UpgradeGunSpawner.h"
#include "player/powerups/PowerUp.h"

namespace classic {

using data::ConditionType;
using data::PowerUpType;
using data::TargetType;
namespace Sound = C::AudioIds::Sound;

void GameplayController::onAddBattleObj(battle::IBattleObject& obj)
{
    _arena.Field().Add(obj, _isOnSpecialAttack);
}

// The field is told of the wind once, when it starts, so a block that joins later has to be given
// the effect here.
void GameplayController::onObjectAdded(battle::IBattleObject& obj)
{
    if (obj.AsBlock() && _activePowerUpTimer.contains(PowerUpType::FREEZE_WIND)) {
        _arena.Field().UsePowerUpOnBlock(*obj.AsBlock(), PowerUpType::FREEZE_WIND);
    }
}

void GameplayController::onObjectRemoved(battle::IBattleObject& obj)
{
    // A block that leaves the field with health left was not killed and does not end the help.
    if (obj.AsBlock() && obj.Health().Current() <= 0) {
        endHelp();
    }
}

void GameplayController::onUpgradeGun(player::UpgradeGun& upgrade)
{
    reportTrigger(TargetType::Levelup);
    reportTrigger(TargetType::Boosters);
    _view.surviveQuests.CheckResetCountDownQuest(ConditionType::Levelup);
    _stage.Gun.AddFireRate(upgrade.Amount());

    player::LevelUpEffect& effect = upgrade.CreateActiveEffect();
    effect.JumpToTarget(_stage.Gun.GetObject());
    // Fire rate and quests change at once, label and sound only when the effect arrives. The level
    // is read at that moment, so a further upgrade in between is already in it.
    effect.OnComplete = whileAlive([this] {
        _view.levelPanel.UpdateLevel(_stage.Gun.Level());
        G::AudioPlayer().PlaySound(Sound::LevelUp);
    });
}

void GameplayController::onPowerUp(player::PowerUp& item)
{
    // A second item of a kind only starts the time anew.
    const PowerUpType type = item.PowerType();
    if (!_activePowerUpTimer.contains(type)) {
        if (type == PowerUpType::FREEZE_WIND) {
            G::AudioPlayer().PlaySound(Sound::Freeze);
            freezeWind(true);
            reportBooster(TargetType::FreezeWind, ConditionType::FreezeWind);
        } else if (type == PowerUpType::DOUBLE_THROW && !_isOnSpecialAttack) {
            G::AudioPlayer().PlaySound(Sound::BackThrow);
            doubleDirection(true);
            reportBooster(TargetType::DoubleThrow, ConditionType::DoubleThrow);
        } else if (type == PowerUpType::FIRE_BREATH && !_isOnSpecialAttack) {
            G::AudioPlayer().PlaySound(Sound::FireBreath);
            fireBreath(true);
            reportBooster(TargetType::FireBreath, ConditionType::FireBreath);
        } else {
            // Leaving here keeps the type out of the map. An entry would make onPowerUpEnd later
            // switch off an effect that never began.
            return;
        }
    }
    // Set, not added: with 2 seconds left, an item of 8 seconds gives 8, not 10.
    _activePowerUpTimer[type] = item.TimeLast();
}

void GameplayController::reportBooster(TargetType target, ConditionType condition)
{
    reportTrigger(target);
    reportTrigger(TargetType::Boosters);
    _view.surviveQuests.CheckResetCountDownQuest(ConditionType::Booster);
    _view.surviveQuests.CheckResetCountDownQuest(condition);
}

void GameplayController::reportTrigger(TargetType target) const
{
    G::QuestService().TrackingQuestProgress(data::ActionType::Trigger, target, false, ConditionType::None, 1);
}

void GameplayController::tickPowerUpTimers()
{
    for (auto timer = _activePowerUpTimer.begin(); timer != _activePowerUpTimer.end();) {
        timer->second -= engine::Time::Delta();
        if (timer->second <= 0.0f) {
            // `timer++` steps on before the entry is taken out, so the loop never holds a dead
            // iterator. The type is also gone from the map by the time its effect ends.
            onPowerUpEnd(_activePowerUpTimer.extract(timer++).key());
        } else {
            ++timer;
        }
    }
}

void GameplayController::onPowerUpEnd(PowerUpType type)
{
    if (type == PowerUpType::FREEZE_WIND) {
        freezeWind(false);
    } else if (type == PowerUpType::DOUBLE_THROW) {
        doubleDirection(false);
    } else {
        // onPowerUp lets three types into the map, so what is left here is fire breath.
        G::AudioPlayer().StopSound(Sound::FireBreath);
        fireBreath(false);
    }
}

void GameplayController::endPowerUps()
{
    // The map is emptied first, so no effect counts as running while they are being ended.
    for (const auto& timer : std::exchange(_activePowerUpTimer, {})) {
        onPowerUpEnd(timer.first);
    }
}

void GameplayController::freezeWind(bool active)
{
    _arena.Field().UsePowerUp(active, PowerUpType::FREEZE_WIND);
    // The wind may always stop the ring, but its end sets the ring going only if no special attack
    // is being prepared and the run is not being lost.
    if (active || !(_stage.UpgradeGunSpawner.IsPrepareSpecialAttack || _isLosing)) {
        _arena.Ring().SetActiveAll(!active);
    }
    _stage.Gun.SetPowerUpType(active ? PowerUpType::FREEZE_WIND : PowerUpType::NORMAL);
}

void GameplayController::doubleDirection(bool active)
{
    _stage.Gun.SetPowerUpType(active ? PowerUpType::DOUBLE_THROW : PowerUpType::NORMAL);
    foundation::EventObsever::BroadcastEvent<foundation::GameEvent::GE_ACTIVE_DOUBLE_ITEM>(active);
}

void GameplayController::fireBreath(bool active)
{
    if (active) {
        _stage.Gun.UsePowerUp(PowerUpType::FIRE_BREATH);
    } else {
        _stage.Gun.StopCurrentPowerUp();
    }
    // The end of the breath alone does not bring the aim back: a special attack or a lost run
    // keeps it off.
    _arena.Aim().SetActive(!active && !_isOnSpecialAttack && !_isLosing);
}

} // namespace classic
