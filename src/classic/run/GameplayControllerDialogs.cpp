/*
 * Handles what interrupts a run: the help, the return from the background, the pause menu with its
 * confirmations, interstitial ads, and the notices for new enemies and control styles. Help,
 * dialogs, the control choice and the countdown hold time through separate TimeFreeze objects, so
 * the code that ends an interruption must release the one it engaged. Flags such as _isPauseScene
 * and _isCountTimeResumeFromPause keep the pause menu and the countdown from opening over one
 * another. Callbacks given to dialogs go through whileAlive, since a dialog can outlast this
 * screen.
 */
#include "classic/dialogs/PassionTutIcon.h"
#include "classic/dialogs/Pause.h"
#include "classic/dialogs/SwitchControl.h"
#include "classic/dialogs/UnlockEnemy.h"
#include "classic/run/GameplayController.h"
#include "classic/run/Score.h"
#include "classic/run/UnlockProgress.h"
#include "common/YesNo.h"
#include "data/profile/ProfileService.h"
#include "data/saves/GameDataService.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/TimeFreeze.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/utils/TextHelper.h"
#include "foundation/widgets/Scroll.h"
#include "player/Gun.h"
#include "player/Joystick.h"
#include "player/pickups/UpgradeGunSpawner.h"
#include "services/ads/IAdsService.h"
#include "services/tracking/TrackingManager.h"

namespace classic {

using foundation::SceneManager;
using foundation::TextHelper;

namespace {

// A stored step below this means that the help is still due: 6 is in the help phase, 7 is past it.
constexpr int HelpDoneStep = 7;
constexpr float HelpScrollSeconds = 0.5f;
/// The countdown ends with one second left.
constexpr float ResumeSeconds = 4.0f;
// Wait in game time before the notice of a new enemy looks for a free moment.
constexpr float UnlockDelay = 1.0f;
/// The kinds before it are known from the start.
constexpr int FirstAnnouncedKind = 2;

} // namespace

bool GameplayController::inHelpPhase() const
{
    return G::ProfileService().TutorialStep() < HelpDoneStep;
}

void GameplayController::showHelp()
{
    _view.helpScroll.Init(HelpScrollSeconds);
    _view.helpScroll.Show(std::nullopt);
    _helpFreeze.Engage();
}

// The stored step is the guard: it is raised first, so a second call finds the phase over and
// leaves the scroll and the freeze alone.
void GameplayController::endHelp()
{
    if (inHelpPhase()) {
        G::ProfileService().SetTutorialStep(HelpDoneStep);
        _view.helpScroll.Hide();
        _helpFreeze.Release();
    }
}

// Leaving the app drops a countdown in progress, and coming back starts a new one from the full
// time, so two quick switches do not shorten it. No countdown starts outside active play, under
// the pause menu, during the help or while _isResumeGameCounting is set.
void GameplayController::OnAppPause(bool paused)
{
    if (paused) {
        if (std::exchange(_isCountTimeResumeFromPause, false)) {
            showContinuePanel(false);
        }
    } else if (_isInitStartGameDone && _gameState == GameState::Play && !_isPauseScene && !inHelpPhase() &&
               !_isResumeGameCounting) {
        _timeCount = ResumeSeconds;
        _isCountTimeResumeFromPause = true;
        showContinuePanel(true);
    }
}

void GameplayController::tickResumeCountdown()
{
    if (!_isCountTimeResumeFromPause) {
        return;
    }
    // Real time is needed, because _continueFreeze holds game time while the panel is shown.
    _timeCount -= engine::Time::RealDelta();
    // The cast cuts off the fraction: 3.9 reads "3s", 2.9 reads "2s" and 1.9 reads "1s". With the
    // end at 1.0, the four seconds give three seconds of waiting.
    _view.countdownToContinue.SetText(std::to_string(static_cast<int>(_timeCount)) + "s");
    if (_timeCount <= 1.0f) {
        _isCountTimeResumeFromPause = false;
        showContinuePanel(false);
    }
}

/// Game time stands still for as long as it is shown.
void GameplayController::showContinuePanel(bool shown)
{
    _view.continuePanel.SetActive(shown);
    engine::Camera::Main().SetBlurred(shown);
    if (shown) {
        _view.countdownToContinue.SetText("3");
        // Above the blur. Opening a screen numbers its canvases anew.
        _view.continuePanel.Parent()->Get<engine::Canvas>().SetSortOrder(engine::Camera::BlurredBelowOrder);
        _continueFreeze.Engage();
    } else {
        _continueFreeze.Release();
    }
}

// Also the answer to the back key, so it may be called at any moment; the guard ignores it before
// the start is done, during help or a loss, and while another interruption is running.
void GameplayController::showPauseMenu()
{
    if (!_isInitStartGameDone || inHelpPhase() || _isLosing || _isPauseScene || _isCountTimeResumeFromPause ||
        _isResumeGameCounting) {
        return;
    }
    services::TrackingManager::TrackTapButton("btn_gameplay_pause");
    _dialogFreeze.Engage();
    // Set before the dialog has opened, so that a second press in the meantime is ignored.
    _isPauseScene = true;

    const auto data = std::make_shared<Pause::Data>();
    data->IndexCurrentRewardMilestone = _view.unlockProgress.GetCurrentIndexRewardMilestone();
    data->Score = _view.score.Current();
    data->OnShown = whileAlive([this](Controller& screen) {
        // OnHidden clears the flag, so a dialog that is shown again has to raise it anew.
        _isPauseScene = true;
        Pause& dialog = screen.As<Pause>();
        // Hiding the menu does not release the freeze. Each way out does so itself: resuming here,
        // the other two in restart and returnHome, so time stays still while a confirmation is
        // open.
        dialog.OnResume = whileAlive([this] {
            _dialogFreeze.Release();
            applyControlStyle();
        });
        dialog.OnReplay =
            whileAlive([this] { confirm("warning_restart_exit", "warning_restart", &GameplayController::restart); });
        dialog.OnReturnHome = whileAlive(
            [this] { confirm("warning_return_home", "warning_return_home", &GameplayController::returnHome); });
    });
    data->OnHidden = whileAlive([this](Controller&) {
        _isPauseScene = false;
        _view.passionIcon.Init();
    });
    SceneManager::View(C::Scenes::Pause, false, true, data);
}

void GameplayController::applyControlStyle()
{
    _stage.Joystick.SetTypeJoystick(G::ProfileService().GetTypeJoystick());
    // Two flags are checked because _isOnSpecialAttack rises only after the arming time, while the
    // spawner's flag covers that time. Without this, changing the style could bring the joystick
    // back in mid-attack.
    if (_isOnSpecialAttack || _stage.UpgradeGunSpawner.IsPrepareSpecialAttack) {
        _stage.Joystick.Hide();
    }
}

// The text key is a stem: "warning_restart" gives "warning_restart_title" and
// "warning_restart_content". Saying yes calls onYes on this screen, if it still exists.
void GameplayController::confirm(const std::string& screenName, const std::string& textKey,
                                 void (GameplayController::*onYes)())
{
    const auto data = std::make_shared<common::YesNo::Data>();
    data->ScreenName = screenName;
    data->Title = TextHelper::GetTextByKey(textKey + "_title");
    data->Content = TextHelper::GetTextByKey(textKey + "_content");
    data->OnShown = whileAlive([this, onYes](Controller& screen) {
        screen.As<common::YesNo>().OnYesBtnClicked = whileAlive([this, onYes] { (this->*onYes)(); });
    });
    SceneManager::View(C::Scenes::TarnelYesNo, false, true, data);
}

void GameplayController::restart()
{
    // With an ad, the new run is set up below while time is still frozen, and starts moving when
    // the ad closes. Without one, the freeze is released before the reset.
    afterInterstitial([this] { _dialogFreeze.Release(); });
    resetGame();
    SceneManager::Close();
}

void GameplayController::returnHome()
{
    // Detached before clearing, so that a later save does not ask a run that has been emptied.
    G::GameDataService().OnSaving = nullptr;
    clearGame();
    _dialogFreeze.Release();
    _stage.Gun.GetObject().SetActive(false);
    // As a scene, so that nothing of the run is left behind the menu.
    afterInterstitial([] { SceneManager::Scene(C::Scenes::TarnelMainMenu, true); });
}

/// At once if no ad is loaded.
void GameplayController::afterInterstitial(engine::Callback<> then)
{
    services::IAdsService& ads = G::AdsService();
    if (ads.IsInterstitialLoaded()) {
        // Stored and subscribed before the ad is shown, so that its closing finds both in place.
        // There is room for one continuation, and a second call before the ad closes would replace
        // it.
        _afterInterstitial = std::move(then);
        ads.AddInterstitialCloseEvent(this, &GameplayController::onInterstitialAdClosed);
        ads.ShowInterstitial();
    } else {
        ads.LoadInterstitial();
        then();
    }
}

void GameplayController::onInterstitialAdClosed()
{
    G::AdsService().RemoveInterstitialCloseEvent(this, &GameplayController::onInterstitialAdClosed);
    // The member is emptied before the continuation runs, so that one may itself ask for another
    // ad.
    std::exchange(_afterInterstitial, nullptr)();
}

void GameplayController::onUnlockNewBlock(int blockType)
{
    if (blockType >= FirstAnnouncedKind) {
        // Noted even during a loss, when no notice is started, because the game-over dialog
        // reports it. Kinds 0 and 1 leave it unset.
        _hasUnlockNewEnemy = true;
        if (!_isLosing) {
            _runTasks.Start(showUnlockEnemy(blockType));
        }
    }
}

engine::Task<> GameplayController::showUnlockEnemy(int blockType)
{
    co_await engine::Seconds(UnlockDelay);
    // Not over another dialog, which may be the notice of the kind before.
    co_await engine::Until(
        [this] { return SceneManager::Top() == this && SceneManager::TopTakesInput() && !_isLosing; });
    const auto data = std::make_shared<UnlockEnemy::Data>();
    data->BlockType = blockType;
    // The progress is told when the notice appears, not when the enemy is unlocked.
    data->OnShown = whileAlive([this](Controller&) { _view.unlockProgress.OnUnlockNewBlock(); });
    SceneManager::View(C::Scenes::UnlockEnemy, false, true, data, false);
}

void GameplayController::showSwitchControl()
{
    const auto data = std::make_shared<foundation::Data>();
    data->OnShown = whileAlive([this](Controller& screen) {
        _changeControlFreeze.Engage();
        screen.As<SwitchControl>().OnYesBtnClicked = whileAlive([this] { applyControlStyle(); });
        // Remembered as soon as the choice is shown, whether or not it is confirmed.
        G::ProfileService().SetHasShownControlSyle(true);
    });
    data->OnHidden = whileAlive([this](Controller&) { _changeControlFreeze.Release(); });
    SceneManager::View(C::Scenes::SwitchControl, false, true, data);
}

} // namespace classic
