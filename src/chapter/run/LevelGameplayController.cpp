/*
 * Sets up a chapter run, drives it and takes it down again. OnShown calls setupRun, then starts
 * the wave, skill and draft tasks; spawned blocks go through onAddBattleObj into the field, and
 * clearing the waves leads to onLevelWon. Pauses and special attacks meet in _paused and
 * _attackPhase, from which refreshControls works out what may run. _wiring stands for a run in
 * progress: setupRun makes it before the other parts, and unwire takes it away before stopping
 * them, so a second unwire does nothing.
 */
#include "chapter/run/LevelGameplayController.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/coins/Coin.h"
#include "battle/shuriken/AimSupport.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "chapter/ChapterService.h"
#include "chapter/LevelData.h"
#include "chapter/LevelLaunchData.h"
#include "chapter/draft/LevelUpDraftScheduler.h"
#include "chapter/draft/SkillPool.h"
#include "chapter/run/RunAnalytics.h"
#include "chapter/run/RunHud.h"
#include "chapter/screens/TarnelPause.h"
#include "chapter/skills/SkillEffectRegistry.h"
#include "chapter/skills/SkillRuntime.h"
#include "chapter/skills/SkillVfxService.h"
#include "chapter/waves/WaveConfig.h"
#include "chapter/waves/WaveDirector.h"
#include "common/MenuData.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/TimeFreeze.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/widgets/XButton.h"
#include "player/EnergyBar.h"
#include "player/EnergyCircle.h"
#include "player/Gun.h"
#include "player/InputController.h"
#include "player/Joystick.h"
#include "player/RunWiring.h"
#include "player/attacks/SpecialAttackController.h"
#include "player/attacks/SpecialAttackOverlay.h"
#include "player/pickups/UpgradeGunSpawner.h"
#include "player/powerups/PowerUpItemsSpawner.h"
#include "services/ads/IAdsService.h"

namespace chapter {

using battle::ActivePriority;
using engine::Log;
using engine::Task;
using foundation::SceneManager;

LevelGameplayController::LevelGameplayController(battle::Arena& arena, const player::Stage& stage, RunHud& hud)
    : _arena(arena), _stage(stage), _hud(hud), _freeze(GetObject().Add<foundation::TimeFreeze>())
{
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
LevelGameplayController::~LevelGameplayController() = default;

void LevelGameplayController::OnActive(const foundation::DataPtr& /*data*/)
{
    // Behind the opening fade, not in the first frames of play.
    const auto launch = Argument<LevelLaunchData>();
    const int chapterId = launch ? launch->ChapterId : _chapterId;
    // Only a chapter that exists is asked for its waves; setupRun turns the others away later.
    if (G::ChapterService().GetChapter(chapterId)) {
        WaveDirector::PreloadBosses(waveConfig(chapterId));
    }
}

void LevelGameplayController::OnShown()
{
    G::AdsService().HideBanner();
    // _director exists once setupRun has succeeded, so a later showing of the same screen leaves
    // the run alone.
    if (_director) {
        return;
    }
    if (!setupRun()) {
        Log::Error("[LevelGameplayController] No level definition for chapter {} level {}; returning to MainMenu.",
                   _chapterId, _levelIndex);
        SceneManager::View(C::Scenes::TarnelMainMenu, true, false);
        return;
    }
    playMusic();
    _levelTasks.Start(runLevel());
    _levelTasks.Start(tickSkills());
    _scheduler->Run(_levelTasks);
}

// The order matters: _wiring comes first because the steps below connect through it, and the
// analytics come last because they need _director. An unknown chapter returns before anything is
// made, which leaves _wiring null and makes unwire do nothing.
bool LevelGameplayController::setupRun()
{
    if (const auto launch = Argument<LevelLaunchData>()) {
        _chapterId = launch->ChapterId;
        _levelIndex = launch->LevelIndex;
    }
    if (!G::ChapterService().GetChapter(_chapterId)) {
        return false;
    }
    _wiring = std::make_unique<player::RunWiring>();
    _currentLives = _startLives;
    setupField();
    setupSpecialAttack();
    setupGun();
    setupPowerUps();
    setupSkills();
    setupDrafts();
    setupWaves();
    _wiring->Connect(_hud.PauseButton().OnClicked, this, &LevelGameplayController::onPauseClicked);
    G::AdsService().LoadInterstitial();
    _analytics = std::make_unique<RunAnalytics>(_chapterId, *_director);
    return true;
}

void LevelGameplayController::setupField()
{
    _arena.Field().Init();
    _arena.Coins().InitForLevel();
    battle::BlockSpawnerHolder& ring = _arena.Ring();
    ring.Init(characterPosition());
    // Only the wave director spawns here.
    ring.SetActiveAll(false);
    _wiring->Connect(ring.OnSpawnBlock, this, &LevelGameplayController::onAddBattleObj);
}

void LevelGameplayController::setupWaves()
{
    _director = std::make_unique<WaveDirector>(_arena.Ring(), _arena.Field());
    // The handler uses _analytics, which setupRun makes only after this, so the director must not
    // run before the set-up is over.
    _wiring->Connect(_director->OnWaveChanged, [this] {
        _hud.ShowWave(_director->CurrentWave(), _director->TotalWaves());
        _analytics->TrackWaveMilestone();
    });
    _hud.ShowWave(_director->CurrentWave(), _director->TotalWaves());
}

Task<> LevelGameplayController::runLevel()
{
    const WaveConfig& config = waveConfig(_chapterId);
    const std::string source =
        LevelData::WaveConfigOverride() ? "OVERRIDE(DebugBuild list)" : fmt::format("chapter {}", _chapterId);
    Log::Info("[WaveConfig] using {} -> {} waves", source, config.Waves.size());

    const bool cleared = co_await _director->Run(config);
    if (cleared) {
        // A revive can clear the last wave. That win, like one under the pause screen, waits for play to go on.
        co_await engine::Until([this] { return !_paused || _draftOpen; });
        onLevelWon();
    }
}

const WaveConfig& LevelGameplayController::waveConfig(int chapterId)
{
    const WaveConfig* forced = LevelData::WaveConfigOverride();
    return forced ? *forced : G::ChapterService().GetWaveConfig(chapterId);
}

void LevelGameplayController::onAddBattleObj(battle::IBattleObject& obj)
{
    _arena.Field().Add(obj);
}

void LevelGameplayController::pauseGameplay()
{
    _paused = true;
    _stage.Joystick.SetEnable(false);
    _arena.Field().SetActiveAll(false, ActivePriority::Pause);
    refreshControls();
}

// Undoes pauseGameplay, but leaves everything stopped once the run has ended.
void LevelGameplayController::resumeGameplay()
{
    if (_levelEnded) {
        return;
    }
    _paused = false;
    // Whoever reached the character during the pause was ignored, and must be reported anew.
    _stage.Gun.ReviveAfterHit();
    // The pause screen may have changed the style.
    _stage.Joystick.Init(engine::AngleOf(_currentDirection));
    _stage.Joystick.ResetJoystick();
    if (saOn()) {
        _stage.Joystick.Hide();
    }
    // During the preparation of a special attack the field stays still; onStartAttack sets it
    // going.
    if (_attackPhase != AttackPhase::Preparing) {
        _arena.Field().SetActiveAll(true, ActivePriority::Pause);
    }
    refreshControls();
    // Comes last, because onMaxEnergy would put the flag back while _paused is set. It is cleared
    // before the call, so a full bar held back by the pause starts one attack.
    if (std::exchange(_energyWaiting, false)) {
        onMaxEnergy();
    }
}

/// A pause and a special attack stop the same things, and may overlap: each thing runs only while neither stops it.
void LevelGameplayController::refreshControls()
{
    // During an attack with no pause, throwing is false, so the gun, the aim and the spawners are
    // off, yet the director runs on, since it stops only for a pause or the preparation. If a
    // pause outlasts the attack, throwing stays false until resumeGameplay.
    const bool throwing = !_paused && !saOn();
    _stage.Gun.SetEnable(throwing);
    _arena.Aim().SetActive(throwing && !_activePowerUpTimer.contains(data::PowerUpType::FIRE_BREATH));
    _stage.PowerUpItemsSpawner.SetActive(throwing);
    _stage.UpgradeGunSpawner.SetActive(throwing);
    _director->SetPaused(_paused || _attackPhase == AttackPhase::Preparing);
}

void LevelGameplayController::onPauseClicked()
{
    if (_levelEnded || _paused) {
        return;
    }
    pauseGameplay();
    _freeze.Engage();

    const auto data = std::make_shared<TarnelPause::Data>();
    data->Entries = learnedSkills();
    data->OnResume = whileRunning([this] {
        // Comes before resumeGameplay and does not depend on it, as that returns at once when the
        // run has ended.
        _freeze.Release();
        resumeGameplay();
    });
    data->OnHome = whileRunning([this] { goHome(); });
    SceneManager::Popup(C::Scenes::TarnelPause, true, data);
}

void LevelGameplayController::playMusic() const
{
    namespace Music = C::AudioIds::Music;
    G::AudioPlayer().StopBackgroundMusic();
    // The tracks alternate by chapter: id 0 plays GameplayBG_1 and id 1 plays GameplayBG_2.
    G::AudioPlayer().PlayLoopBackgroundMusic(_chapterId % 2 == 0 ? Music::GameplayBG_1 : Music::GameplayBG_2);
}

void LevelGameplayController::goHome()
{
    const auto data = std::make_shared<common::MenuData>();
    data->ChapterId = _chapterId;
    leave(data);
}

void LevelGameplayController::leave(foundation::DataPtr menuData)
{
    // Takes the run down before the scene changes; should OnHidden call unwire later, it finds no
    // _wiring.
    unwire();
    // As a scene, so that nothing of the run is left behind the menu.
    SceneManager::Scene(C::Scenes::TarnelMainMenu, true, std::move(menuData));
}

void LevelGameplayController::unwire()
{
    // Emptied before the rest, so actions wrapped by whileRunning and a repeated call see the run
    // as over during the tear-down. Without a set-up it is null, and so would _skillRuntime be
    // below.
    auto wiring = std::move(_wiring);
    if (!wiring) {
        return;
    }
    // The tasks use the director, the stage and the skills, so they end before those are taken
    // apart.
    _levelTasks.Cancel();
    _attackPreparation.Cancel();
    _freeze.Release();
    _hud.StopXpGlow();
    G::AudioPlayer().StopSound(C::AudioIds::Sound::FireBreath);
    G::AudioPlayer().StopLoopBackgroundMusic();
    G::AudioPlayer().StopBackgroundMusic();

    // Ends every subscription of the run.
    wiring.reset();
    _stage.EnergyBar.Destroy();
    _stage.SpecialAttackController.Destroy();
    _stage.Gun.StopCurrentPowerUp();
    _stage.PowerUpItemsSpawner.OnGameOver();
    _stage.UpgradeGunSpawner.OnGameOver();
    _arena.Coins().Destroy();
    _skillRuntime->Dispose();
}

// Reports only while a run is in play: not before the set-up, between a loss and a revive, or
// after leaving.
void LevelGameplayController::OnAppPause(bool paused)
{
    // A run whose set-up failed half-way has no analytics.
    if (_wiring && !_levelEnded && _analytics) {
        _analytics->TrackAppPause(paused, acquiredSkillsForTracking());
    }
}

} // namespace chapter
