/*
 * Takes a run from the hit that loses it to a revival or to the game-over dialog. onLose starts
 * fall, which plays the attacker's leap and then opens either the single offer of one more chance
 * or the end of the game. Paying or watching an ad leads to doOneMoreChance, closing the offer to
 * onGameover and showOverPopup. _isLosing stays set from the hit until the revival has finished,
 * and code elsewhere in the class waits on it. _gameState tells a pending offer from a final loss.
 */
#include "foundation/G.h"
#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/coins/Coin.h"
#include "battle/health/HealthDisplay.h"
#include "classic/dialogs/GameOver.h"
#include "classic/dialogs/OneMoreChance.h"
#include "classic/dialogs/PassionTutIcon.h"
#include "classic/run/GameplayController.h"
#include "classic/run/Score.h"
#include "classic/run/SurviveQuestController.h"
#include "classic/run/UnlockProgress.h"
#include "data/profile/ProfileService.h"
#include "data/quests/QuestService.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/TimeFreeze.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/screens/SceneManager.h"
#include "player/EnergyBar.h"
#include "player/Gun.h"
#include "services/ads/IAdsService.h"

namespace classic {

using engine::Task;
using foundation::SceneManager;

namespace {

// Real seconds between the end of the fall and the offer.
constexpr float OfferDelay = 1.0f;
constexpr float ReviveClearingSeconds = 1.0f;
constexpr float GameOverSeconds = 1.0f;

// Sums the rewards whose Id contains "gold" anywhere, with case respected. Two of them worth 50
// and 30 give 80; other rewards are skipped, and an empty list gives 0.
int unclaimedGold()
{
    int gold = 0;
    for (const auto& reward : G::ProfileService().ListRewardMilestoneData()) {
        if (reward.Id.find("gold") != std::string::npos) {
            gold += reward.Num;
        }
    }
    return gold;
}

} // namespace

// The first hit counts and later ones are ignored while _isLosing is set. The offer is used up
// here, not when it is accepted, so the next loss ends the game even after a revival.
void GameplayController::onLose(battle::Block& block)
{
    if (std::exchange(_isLosing, true)) {
        return;
    }
    G::AudioPlayer().PauseLoopBackgroundMusic();
    const bool offersChance = std::exchange(_canDoOMC, false);
    if (offersChance) {
        // Pending from here: a run that is kept before the offer opens comes back to it, not to a loss.
        _gameState = GameState::OMC;
        pause();
        _stage.Gun.DoAnimation(false);
    } else {
        // Without an offer the game is settled before the fall is played, not after it.
        onGameover();
    }
    _runTasks.Start(fall(block, offersChance));
}

Task<> GameplayController::fall(engine::Ref<battle::Block> attacker, bool offersChance)
{
    // The attacker can be removed while this task sleeps, so Live is asked again after the wait
    // before it is touched.
    if (attacker.Live()) {
        _stage.Gun.Backward(&attacker->GetObject());
        // An attacker that is removed in mid-leap never lands.
        const auto landed = std::make_shared<bool>(false);
        // The flag is shared because the callback may be called after this coroutine has gone; a
        // local variable would be left dangling.
        attacker->KillWithAnimation(_stage.Gun.GetObject(), [landed] { *landed = true; });
        co_await engine::Until([&] { return *landed || !attacker.Live(); });
    }
    if (attacker.Live()) {
        attacker->HealthDisplay().ShowText(false);
    }
    // The gun turns forward at once only when the game is over. With an offer pending, that waits
    // until the offer is closed.
    if (offersChance) {
        co_await showOneMoreChance(OfferDelay, {});
    } else {
        _stage.Gun.Forward(attacker.Live() ? &attacker->GetObject() : nullptr);
        co_await showOverPopup();
    }
}

Task<> GameplayController::showOneMoreChance(float delay, engine::Callback<> callback)
{
    _gameState = GameState::OMC;
    // Requested before the delay, so that the ad has that time to load.
    if (!G::AdsService().IsRewardedAdLoaded()) {
        G::AdsService().LoadRewardedAd();
    }
    co_await engine::RealSeconds(delay);
    G::AudioPlayer().PlayBackgroundMusic(C::AudioIds::Sound::OMC);

    const auto data = std::make_shared<OneMoreChance::Data>();
    data->Score = _view.score.Current();
    data->BreakBestScore = _view.score.IsBreakBestScore();
    data->EnergyValue = _stage.EnergyBar.GetValue();
    if (const data::Character* character = G::ProfileService().GetCurrentCharacter()) {
        data->Skin = character->SkinName;
    }
    data->IndexCurrentRewardMilestone = _view.unlockProgress.GetCurrentIndexRewardMilestone();
    data->OnShown = whileAlive([this](Controller& screen) {
        // What lies below the dialog stands still, so that it is blurred once.
        _dialogFreeze.Engage();
        _view.passionIcon.Hold(true);
        OneMoreChance& dialog = screen.As<OneMoreChance>();
        dialog.OnPayCoin = whileAlive([this] {
            // The payment was made in the dialog, so the arena's count of coins has to be read
            // anew before play goes on.
            _arena.Coins().RefreshData();
            _runTasks.Start(doOneMoreChance());
        });
        dialog.OnWatchAd = whileAlive([this] { _runTasks.Start(doOneMoreChance()); });
        // Declining does what a loss without an offer does: it settles the game, then shows its
        // end.
        dialog.OnClose = whileAlive([this] {
            _stage.Gun.Forward();
            onGameover();
            _runTasks.Start(showOverPopup());
        });
    });
    // Releasing on hiding covers paying, watching and closing alike, so those callbacks need not
    // do it.
    data->OnHidden = whileAlive([this, callback](Controller&) {
        _dialogFreeze.Release();
        _view.passionIcon.Hold(false);
        callback();
    });
    SceneManager::View(C::Scenes::OMCPopup, false, true, data);
}

// Clears the enemies around the character, then gives control back. _isLosing is lowered after the
// clearing, so a hit during that second cannot count as another loss.
Task<> GameplayController::doOneMoreChance()
{
    _gameState = GameState::Play;
    G::AudioPlayer().StopBackgroundMusic();
    G::AudioPlayer().ResumeLoopBackgroundMusic();
    const auto area = engine::Rect::Around(characterPosition(), C::GameConfig::Gun::OneMoreChanceAOE);
    co_await _arena.Field().DoOneMoreChance(area, ReviveClearingSeconds);

    _isLosing = false;
    _stage.Gun.DoAnimation(true);
    _stage.Gun.DoOneMoreChance();
    // A pending attack is dropped before the run resumes; left in place, it would keep the field
    // paused.
    cancelSpecialAttackForRevive();
    resume();
}

// Settles the score and stops the run, without opening a dialog. _isLosing is left set, so a later
// hit changes nothing.
void GameplayController::onGameover()
{
    _view.score.OnGameOver();
    stopBattleParts();
    _arena.Field().OnGameOver();
    G::ProfileService().SetNumberGameToCompleteQuest();
    _gameState = GameState::GameOver;
}

Task<> GameplayController::showOverPopup()
{
    _stage.Gun.DoAnimation(true);
    _stage.Gun.GameOver();
    co_await engine::Seconds(GameOverSeconds);
    G::AudioPlayer().StopLoopBackgroundMusic();
    G::AudioPlayer().PlayBackgroundMusic(C::AudioIds::Sound::GameOver);
    // The dialog waits for the interstitial to close; the music has started before it.
    afterInterstitial([this] { showGameOver(); });
}

void GameplayController::showGameOver()
{
    _view.surviveQuests.RemoveAllItems();

    const auto data = std::make_shared<GameOver::Data>();
    data->Score = _view.score.Current();
    // Gold from milestones that is still unclaimed is added to the coins: 120 coins and 80
    // unclaimed show as 200.
    data->Gold = _arena.Coins().Current() + unclaimedGold();
    data->IsBreakBestScore = _view.score.IsBreakBestScore();
    data->HasUnlockedNewEnemy = _hasUnlockNewEnemy;
    data->IndexCurrentRewardMilestone = _view.unlockProgress.GetCurrentIndexRewardMilestone();
    // The dialog is shown again whenever a full-screen view above it closes, but the game counts once.
    const auto counted = std::make_shared<bool>(false);
    data->OnShown = whileAlive([this, counted](Controller& screen) {
        // The lost run stands still below the dialog, so that it is blurred once.
        _dialogFreeze.Engage();
        _view.passionIcon.Hold(true);
        // No OnHidden is set for this dialog, so replaying releases the freeze and the icon itself
        // before the reset.
        screen.As<GameOver>().OnReplay = whileAlive([this] {
            _dialogFreeze.Release();
            _view.passionIcon.Hold(false);
            _view.unlockProgress.UpdateIndexMilestoneFromGameData(0);
            resetGame();
        });
        // The flag sits behind a pointer because the lambda could not change a plain captured
        // copy. A second showing engages the freeze again, but adds neither quest progress nor
        // play count.
        if (!std::exchange(*counted, true)) {
            G::QuestService().TrackingQuestProgress(data::ActionType::Complete, data::TargetType::Game, false,
                                                    data::ConditionType::None, 1);
            G::ProfileService().AddPlayTime(1);
        }
    });
    SceneManager::View(C::Scenes::OverPopup, false, true, data);
}

} // namespace classic
