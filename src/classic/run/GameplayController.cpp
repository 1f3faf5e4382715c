/*
 * Runs a game of the classic mode by tying together the arena, the player's stage and the widgets
 * of the layout. OnShown starts a run if none is under way: startGame resets the state, prepares
 * the parts, applies a saved snapshot or begins afresh, and then connects the events.
 * stopBattleParts takes this down again, and clearGame also empties the field, the score and the
 * quests, so that resetGame can start over. pause and resume switch the same parts off and on
 * within one run, while Update advances the timers.
 */
#include "classic/run/GameplayController.h"
#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/coins/Coin.h"
#include "battle/effects/EffectSpawner.h"
#include "battle/enemies/BlockCombine.h"
#include "battle/health/BattleObjectMapper.h"
#include "battle/shuriken/AimSupport.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "classic/dialogs/PassionTutIcon.h"
#include "classic/parade/EventSpawner.h"
#include "classic/run/LevelPanel.h"
#include "classic/run/Score.h"
#include "classic/run/SurviveQuestController.h"
#include "classic/run/UnlockProgress.h"
#include "data/profile/ProfileService.h"
#include "data/quests/QuestService.h"
#include "data/saves/GameDataService.h"
#include "data/tables/DataService.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/TimeFreeze.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/utils/XRandom.h"
#include "foundation/widgets/XButton.h"
#include "player/EnergyBar.h"
#include "player/EnergyCircle.h"
#include "player/Gun.h"
#include "player/Joystick.h"
#include "player/attacks/SpecialAttackController.h"
#include "player/attacks/SpecialAttackOverlay.h"
#include "player/pickups/RewardBoxSpawner.h"
#include "player/pickups/UpgradeGun.h"
#include "player/pickups/UpgradeGunSpawner.h"
#include "player/powerups/PowerUpItemsSpawner.h"
#include "services/ads/IAdsService.h"

namespace classic {

using battle::ActivePriority;
using C::GameConfig::Gun::InitAngle;
using foundation::TimeFreeze;

namespace {

constexpr float IntroMusicSeconds = 3.0f;
/// After that many games the other control styles are suggested.
constexpr int SwitchControlPlayTimes = 4;

void stopMusic()
{
    G::AudioPlayer().StopBackgroundMusic();
    G::AudioPlayer().StopLoopBackgroundMusic();
}

} // namespace

GameplayController::GameplayController(battle::Arena& arena, const player::Stage& stage, const Layout& layout)
    : _arena(arena),
      _stage(stage),
      _view(layout),
      _helpFreeze(GetObject().Add<TimeFreeze>()),
      _dialogFreeze(GetObject().Add<TimeFreeze>()),
      _changeControlFreeze(GetObject().Add<TimeFreeze>()),
      _continueFreeze(GetObject().Add<TimeFreeze>())
{
    _view.pause.OnClicked.Subscribe(this, &GameplayController::showPauseMenu);
    _view.closeHelp.OnClicked.Subscribe(this, &GameplayController::endHelp);
}

void GameplayController::OnActive(const foundation::DataPtr& /*data*/)
{
    // The service calls back into this screen whenever it saves. OnHidden clears the callback, and
    // whileAlive ties it to this object's life.
    G::GameDataService().OnSaving = whileAlive([this](data::GameData& data) { onSaveGameData(data); });
}

void GameplayController::OnShown()
{
    _view.passionIcon.Init();
    // The screen is also shown anew when a full-screen view above it closes.
    if (_gameState == GameState::None) {
        _stage.EnergyBar.ResetEnergyBar();
        startGame();
    }
    refreshBanner();
}

void GameplayController::OnHidden()
{
    battle::BattleObjectMapper::Instance().Clear();
    stopMusic();
    G::GameDataService().OnSaving = nullptr;
    // refreshBanner may have hidden the banner for the run, so it is shown again on leaving.
    G::AdsService().ShowBanner();
}

void GameplayController::startGame()
{
    data::ProfileService& profile = G::ProfileService();
    // Stays false until the end of this method and is cleared again by clearGame, so it marks the
    // time in which the parts are only partly set up.
    _isInitStartGameDone = false;
    _currentShurikenData = profile.GetCurrentShuriken();
    _currentDirection = {0.0f, -1.0f};
    _isMaxEnergy = false;
    _isOnSpecialAttack = false;
    _isStartSpecialAttack = false;
    _isStartCountdownActiveMask = false;
    _currentCountDownValueInSeconds = 0.0;
    _isLosing = false;
    _hasUnlockNewEnemy = false;
    _canDoOMC = true;
    // Set before a snapshot is loaded, since the OMC state of a kept run is tested further down
    // and would be overwritten by a later assignment.
    _gameState = GameState::Play;
    // Has to come before the snapshot is applied, because the Init calls in it would otherwise run
    // over what was restored.
    initBattleParts();

    data::GameDataService& snapshot = G::GameDataService();
    if (snapshot.HasSaved()) {
        onLoadGameData(snapshot.GetGameData());
        // A snapshot serves for one start. Were it kept, the next startGame could load the same
        // run again.
        snapshot.ClearGameData();
    } else {
        // Only a fresh run counts as started; one that continues from a snapshot does not.
        profile.AddNumGameStarted();
        _stage.Gun.Init(_currentShurikenData.FireRate, InitAngle, 1, 0.0f);
        _view.score.Init(0, false);
        _view.surviveQuests.Init(G::QuestService().GetListQuestIDHaveSurviveType());
    }
    if (inHelpPhase()) {
        showHelp();
    }
    // Waits for the branches above, as the gun's level comes from either the snapshot or the fresh
    // Init.
    _view.levelPanel.Init(_stage.Gun.Level());
    _view.unlockProgress.Init();
    _view.eventSpawner.Init();
    // A run that was kept during the offer stands as it was left until the offer is answered.
    if (_gameState == GameState::OMC) {
        pause();
    }
    // Connected only now, so what the ring and the field raise while the run is being set up does
    // not pass through this wiring.
    wire();
    initOutfit();

    if (!G::AdsService().IsRewardedAdLoaded()) {
        G::AdsService().LoadRewardedAd();
    }
    // The count is compared for equality, so a start at 3 or 5 games does not bring up the
    // suggestion.
    if (profile.PlayTimes() == SwitchControlPlayTimes && !profile.HasShownChangeControlStyle()) {
        showSwitchControl();
    }
    _timer.Stop();
    _timer.Start();
    _music.Restart(playMusic());
    _isInitStartGameDone = true;
}

void GameplayController::initBattleParts()
{
    _arena.Field().Init();
    _arena.Coins().Init();
    _arena.Combine().Init(characterPosition());
    _arena.Aim().Init(InitAngle);
    _arena.Ring().Init(characterPosition());
    _arena.Ring().SetActiveAll(true);
    _stage.PowerUpItemsSpawner.Init();
    _stage.UpgradeGunSpawner.Init();
    _stage.RewardBoxSpawner.Init(_view.score);

    // Read once per run and handed to the energy bar, the attack controller and the overlay, which
    // must agree on the type. The wiring passes the same value to the gun.
    _attackType = player::SpecialAttackController::EquippedType();
    const data::BlockConfig& config = G::DataService().BlockConfig();
    _stage.EnergyBar.Init(0.0f, config.MaxEnergy, config.DepleteEnergyRatePerSecond,
                          C::GameConfig::SASystemConfig::CountdownTimer, _attackType);
    _stage.EnergyCircle.Init();
    _stage.Joystick.Init(InitAngle);
    _stage.Joystick.ResetJoystick();
    _stage.SpecialAttackController.Init(_attackType);
    _stage.SpecialAttackOverlay.Init(_attackType);
}

void GameplayController::wire()
{
    // All connections of a run are held by this one object, so unwire can end them together by
    // destroying it.
    _wiring = std::make_unique<player::RunWiring>();
    _wiring->ConnectShots(_stage, this);
    _wiring->ConnectPowerUps(_stage, this);
    _wiring->ConnectEnergy(_stage, this);
    _wiring->Connect(_stage.SpecialAttackController.OnActiveAttack,
                     [this](bool active) { _stage.Gun.UseSpecialAttack(_attackType, active); });
    _wiring->Connect(_arena.Ring().OnSpawnBlock, this, &GameplayController::onAddBattleObj);
    _wiring->Connect(_arena.Ring().OnUnlockNewBlock, this, &GameplayController::onUnlockNewBlock);
    _wiring->Connect(_arena.Field().OnAdded, this, &GameplayController::onObjectAdded);
    _wiring->Connect(_arena.Field().OnRemoved, this, &GameplayController::onObjectRemoved);
}

void GameplayController::unwire()
{
    _wiring.reset();
}

/// What a game over and a run that is given up have in common.
void GameplayController::stopBattleParts()
{
    // Comes first, so that the calls below, and the emptying of the field in clearGame, no longer
    // reach this controller's handlers through the wiring.
    unwire();
    _attackTasks.Cancel();
    _music.Cancel();
    _timer.Stop();
    endPowerUps();
    destroyBalls();
    _arena.Coins().OnGameOver();
    _arena.Combine().OnGameOver();
    _arena.Ring().OnGameOver();
    _arena.Aim().ResetAim();
    _arena.Aim().SetActive(false);
    _stage.Gun.SetEnable(false);
    _stage.Gun.StopCurrentPowerUp();
    _stage.Joystick.SetEnable(false);
    _stage.Joystick.OnGameOver();
    _stage.EnergyBar.OnGameOver();
    _stage.PowerUpItemsSpawner.OnGameOver();
    _stage.UpgradeGunSpawner.OnGameOver();
    _stage.RewardBoxSpawner.OnGameOver();
    _stage.SpecialAttackController.OnGameOver();
    _stage.SpecialAttackOverlay.Hide();
    _view.unlockProgress.OnGameOver();
    _view.eventSpawner.OnGameOver();
    G::QuestService().ClearProgressOneGameQuest();
    // An ended run must not be continued. resetGame relies on this too: with no snapshot left,
    // startGame takes the branch for a fresh run.
    G::GameDataService().ClearGameData();
}

void GameplayController::resetGame()
{
    stopMusic();
    clearGame();
    startGame();
    refreshBanner();
}

void GameplayController::clearGame()
{
    // Runs the steps of a game over and then empties what a game over leaves in place, such as the
    // blocks and the effects.
    _isInitStartGameDone = false;
    _runTasks.Cancel();
    _view.score.Destroy();
    _view.surviveQuests.RemoveAllItems();
    // Stops the parts before the field is emptied, so the removed blocks are not reported to
    // onObjectRemoved.
    stopBattleParts();
    _arena.Field().RemoveAll();
    _arena.Effects().RemoveAll();
}

void GameplayController::pause()
{
    // Unlike stopBattleParts, this keeps the wiring, the power-ups and the blocks, so the run can
    // go on from the same point.
    _stage.Gun.SetEnable(false);
    // resume has to lift the stop with the same priority that is used here.
    _arena.Field().SetActiveAll(false, ActivePriority::Pause);
    setSpawning(false);
    _stage.UpgradeGunSpawner.SetActive(false);
    _stage.Joystick.SetEnable(false);
    _arena.Aim().SetActive(false);
    _arena.Combine().OnPause();
    _view.eventSpawner.OnPause();
}

/// Only after a revive, which has cancelled any special attack.
void GameplayController::resume()
{
    _view.eventSpawner.OnResume();
    _arena.Combine().OnResume();
    _arena.Field().SetActiveAll(true, ActivePriority::Pause);
    _stage.UpgradeGunSpawner.SetActive(true);
    setSpawning(true);
    _stage.Gun.SetEnable(true);
    _stage.Joystick.SetEnable(true);
    // The aim stays hidden while FIRE_BREATH is running, even though the gun and the joystick are
    // back.
    _arena.Aim().SetActive(!_activePowerUpTimer.contains(data::PowerUpType::FIRE_BREATH));
    refreshBanner();
}

void GameplayController::setSpawning(bool spawning)
{
    // Blocks and power-up items start and stop together. The gun upgrades have a switch of their
    // own in pause and resume.
    _arena.Ring().SetActiveAll(spawning);
    _stage.PowerUpItemsSpawner.SetActive(spawning);
}

engine::Task<> GameplayController::playMusic()
{
    namespace Music = C::AudioIds::Music;
    G::AudioPlayer().PlayBackgroundMusic(Music::Gameplay);
    // The loop starts only after this wait. Cancelling _music in stopBattleParts therefore also
    // keeps the loop from starting when a run ends within the first three seconds.
    co_await engine::Seconds(IntroMusicSeconds);
    const bool first = foundation::XRandom::Range(0, 2) == 0;
    G::AudioPlayer().PlayLoopBackgroundMusic(first ? Music::GameplayBG_1 : Music::GameplayBG_2);
}

void GameplayController::refreshBanner() const
{
    // The profile decides whether the banner shows during play, so this is called again whenever
    // the screen is shown, the run is reset or play resumes.
    if (G::ProfileService().IsShowBannerInActionPhase()) {
        G::AdsService().ShowBanner();
    } else {
        G::AdsService().HideBanner();
    }
}

void GameplayController::Update()
{
    // The run's timer is fed with the frame's time here, before the countdowns are advanced.
    _timer.TakeTime(engine::Time::Delta());
    tickPowerUpTimers();
    tickResumeCountdown();
    tickMask();
}

} // namespace classic
