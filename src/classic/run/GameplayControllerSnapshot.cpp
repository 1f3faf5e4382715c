/*
 * Writes a run in progress into GameData and sets it up again from there. Loading first puts the
 * values back, then goes on in one of three ways: a run from the tutorial continues without a
 * wait, one saved at the offer of one more chance shows that offer again, and the rest get a
 * countdown. The two that wait hand over to releaseRestoredRun, which ends the loading state of
 * the coins and releases the freeze.
 */
#include "battle/Arena.h"
#include "battle/coins/Coin.h"
#include "battle/shuriken/Ball.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "classic/run/BlockRecords.h"
#include "classic/run/GameplayController.h"
#include "classic/run/Score.h"
#include "classic/run/SurviveQuestController.h"
#include "classic/run/UnlockProgress.h"
#include "data/quests/QuestService.h"
#include "data/saves/GameDataService.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/TimeFreeze.h"
#include "player/EnergyBar.h"
#include "player/Gun.h"
#include "player/pickups/UpgradeGunSpawner.h"
#include "player/powerups/PowerUpItemsSpawner.h"

namespace classic {

namespace {

constexpr float RestoreDelay = 0.5f;
constexpr int RestoreCountdown = 3;

} // namespace

void GameplayController::onSaveGameData(data::GameData& data) const
{
    // A run that is over or not fully started leaves `data` as it was, so half-set values never
    // replace an earlier save.
    if (_gameState == GameState::GameOver || !_isInitStartGameDone) {
        return;
    }
    data.LevelSpawnBlock = _arena.Ring().GetTurnCountBlockSpawner();
    data.Score = _view.score.Current();
    data.IsBreakBestScore = _view.score.IsBreakBestScore();
    data.Energy = _stage.EnergyBar.Current();
    data.GameState = static_cast<int>(_gameState);
    data.CanDoOMC = _canDoOMC;
    data.IndexCurrentReward = _view.unlockProgress.GetCurrentIndexRewardMilestone();
    data.IsActiveFireRateMask = _isStartCountdownActiveMask;
    data.CurrentCountDownActiveMask = _currentCountDownValueInSeconds;
    data.TotalCoinCollectedInGame = _arena.Coins().Current();
    // Both rates are needed: under the mask the first is the raised one and the last is the one to
    // return to.
    data.GunData = {_stage.Gun.FireRate(), _stage.Gun.Level(), _stage.Gun.FireRateBeforeActiveMask()};
    // The same GameData may still hold the balls of an earlier save, which would pile up.
    data.Balls.clear();
    for (const engine::Ref<battle::Ball>& ball : _balls) {
        if (ball.Live()) {
            data.Balls.push_back({ball->GetObject().Position(), ball->Director()});
        }
    }
    data.Blocks = RecordsOf(_arena.Field());
    data.IsFromTutorial = false;
    data.HasSaved = true;
    data.PowerUpSpanwer = _stage.PowerUpItemsSpawner.GameData();
    data.UpgradeGunSpanwer = _stage.UpgradeGunSpawner.GameData();
    data.ProgressOneGameQuest = G::QuestService().SaveProgressOneGameToGameData();
}

void GameplayController::onLoadGameData(data::GameData& data)
{
    // Set before any value goes in, and taken back on each of the three ways out.
    _arena.Coins().SetIsLoadingSaved(true);
    // Under the mask the saved rate is the raised one, which must not become the rate to go back to.
    const data::GameData::Gun& gun = data.GunData;
    _isStartCountdownActiveMask = data.IsActiveFireRateMask;
    _currentCountDownValueInSeconds = data.CurrentCountDownActiveMask;
    // With a saved rate of 3 and 2 before the mask, the gun starts at 2 and is then raised again.
    // Without the mask it starts at the saved rate.
    _stage.Gun.Init(_isStartCountdownActiveMask ? gun.FireRateBeforeActiveMask : gun.FireRate,
                    C::GameConfig::Gun::InitAngle, gun.Level, gun.FireRateBeforeActiveMask);
    if (_isStartCountdownActiveMask) {
        _stage.Gun.IncreaseFireRateWhenActiveMask();
    }
    _view.score.Init(data.Score, data.IsBreakBestScore);
    _stage.EnergyBar.LoadData(data.Energy);
    _stage.PowerUpItemsSpawner.LoadData(data.PowerUpSpanwer);
    _stage.UpgradeGunSpawner.LoadData(data.UpgradeGunSpanwer);
    _canDoOMC = data.CanDoOMC;
    _view.unlockProgress.UpdateIndexMilestoneFromGameData(data.IndexCurrentReward);
    _arena.Coins().SetCurrent(data.TotalCoinCollectedInGame);
    // A record holds just place and direction. Speed, damage and spin come from the current
    // shuriken, so that has to be set before loading.
    for (const data::GameData::Ball& ball : data.Balls) {
        launchBall(ball.Position, ball.Director);
    }
    _arena.Ring().LoadData(data.Blocks);
    _arena.Ring().LoadTurnCountBlockSpawner(data.LevelSpawnBlock);

    data::QuestService& quests = G::QuestService();
    // Reads and clears the flag in one step, so loading the same data again takes the normal way.
    // The quests start fresh here, not from saved progress.
    if (std::exchange(data.IsFromTutorial, false)) {
        _view.surviveQuests.Init(quests.GetListQuestIDHaveSurviveType());
        _arena.Coins().SetIsLoadingSaved(false);
        return;
    }
    _view.surviveQuests.Init(quests.LoadProgressOneGameFromGameData(data.ProgressOneGameQuest));
    if (data.GameState == static_cast<int>(GameState::OMC)) {
        // Marks the run as being lost again, as the offer is made to a losing player.
        _isLosing = true;
        _continueFreeze.Engage();
        _runTasks.Start(showOneMoreChance(RestoreDelay, [this] { releaseRestoredRun(); }));
    } else {
        _runTasks.Start(countDownRestoredRun());
    }
}

engine::Task<> GameplayController::countDownRestoredRun()
{
    _isResumeGameCounting = true;
    showContinuePanel(true);
    // Half a second with the first text, then 3, 2 and 1 for a second each: 3.5 real seconds in
    // all.
    co_await engine::RealSeconds(RestoreDelay);
    for (int left = RestoreCountdown; left > 0; --left) {
        _view.countdownToContinue.SetText(std::to_string(left));
        co_await engine::RealSeconds(1.0f);
    }
    _isResumeGameCounting = false;
    showContinuePanel(false);
    releaseRestoredRun();
}

void GameplayController::releaseRestoredRun()
{
    _arena.Coins().SetIsLoadingSaved(false);
    _continueFreeze.Release();
}

} // namespace classic
