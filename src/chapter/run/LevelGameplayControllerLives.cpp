/*
 * A hit costs a life unless the character is still invincible, and the last life ends the run
 * through the attacker's leap and the failure screen. From there the player goes home or revives,
 * which clears the surroundings and resumes the same run. A win is recorded at once, but its end
 * screen waits for drafts still owed. _levelEnded, _paused and _invincibleUntil decide together
 * whether a hit counts.
 */
#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/field/Destroyer.h"
#include "battle/health/HealthDisplay.h"
#include "chapter/ChapterService.h"
#include "chapter/draft/LevelUpDraftScheduler.h"
#include "chapter/run/LevelGameplayController.h"
#include "chapter/run/RunAnalytics.h"
#include "chapter/screens/LevelComplete.h"
#include "chapter/screens/LevelFailed.h"
#include "chapter/waves/WaveDirector.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/TimeFreeze.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/screens/SceneManager.h"
#include "player/Gun.h"
#include "services/ads/IAdsService.h"

#include <algorithm>

namespace chapter {

using engine::Task;
using engine::Time;
using foundation::SceneManager;

namespace {

/// After a hit; also how long the character takes to be ready for the next.
constexpr float InvincibilityDuration = 0.3f;
constexpr float GameOverSeconds = 1.0f;
constexpr float ReviveClearingSeconds = 1.0f;
constexpr float ReviveInvincibility = 1.0f;

} // namespace

// A hit during invincibility takes no life, yet the block is destroyed and the gun rearmed all the
// same. With 2 lives the first hit leaves 1 and play goes on; the next leaves 0 and the run is
// lost. That last block is not destroyed here, because showOverPopup still needs it for the leap.
void LevelGameplayController::onLose(battle::Block& block)
{
    if (_levelEnded || _paused) {
        return;
    }
    if (Time::Now() >= _invincibleUntil) {
        --_currentLives;
        _invincibleUntil = Time::Now() + InvincibilityDuration;
        if (_currentLives < 1) {
            loseRun(block);
            return;
        }
    }
    block.Destroyer().ReadyToDestroy();
    block.Destroyer().DoDestroy();
    _levelTasks.Start(rearmGunAsync());
}

Task<> LevelGameplayController::rearmGunAsync()
{
    co_await engine::Seconds(InvincibilityDuration);
    // The run may have ended during the wait, and the gun of an ended run must stay as it is.
    if (!_levelEnded) {
        _stage.Gun.ReviveAfterHit();
    }
}

void LevelGameplayController::loseRun(battle::Block& block)
{
    // Set first, so that further hits are ignored and the scheduler sees the run as ended through
    // its isEnded condition.
    _levelEnded = true;
    engine::Log::Info("[LevelGameplayController] Run lost");
    abortSpecialAttack();
    _scheduler->ClearPending();
    // The attacker's leap has to be seen moving, so a freeze left from a draft is let go.
    // showOverPopup engages it again for the screen.
    _freeze.Release();
    _analytics->TrackLoss(acquiredSkillsForTracking());
    pauseGameplay();
    _levelTasks.Start(showOverPopup(block));
}

// The attacker is held by a Ref because it can vanish during the waits, so Live() is asked again
// before it is touched. The landing flag is shared with the callback, which may outlive this task.
Task<> LevelGameplayController::showOverPopup(engine::Ref<battle::Block> attacker)
{
    // A skill may yet remove the attacker in mid-leap, and then it never lands.
    const auto landed = std::make_shared<bool>(false);
    attacker->KillWithAnimation(_stage.Gun.GetObject(), [landed] { *landed = true; });
    co_await engine::Until([&] { return *landed || !attacker.Live(); });
    if (attacker.Live()) {
        attacker->HealthDisplay().ShowText(false);
        _stage.Gun.Forward(&attacker->GetObject());
    }
    _stage.Gun.DoAnimation(true);
    _stage.Gun.GameOver();
    co_await engine::Seconds(GameOverSeconds);

    G::AudioPlayer().StopLoopBackgroundMusic();
    G::AudioPlayer().PlayBackgroundMusic(C::AudioIds::Sound::GameOver);
    _freeze.Engage();

    const auto data = std::make_shared<LevelFailed::Data>();
    data->ChapterId = _chapterId;
    data->LevelIndex = _levelIndex;
    data->ReviveTimes = _reviveTimes;
    data->Entries = learnedSkills();
    data->OnRetry = whileRunning([this] { _levelTasks.Start(doOneMoreChance()); });
    data->OnHome = whileRunning([this] { goHome(); });
    SceneManager::Popup(C::Scenes::TarnelLevelFail, true, data);
}

Task<> LevelGameplayController::doOneMoreChance()
{
    // Revives are not limited. Only their price stops rising.
    if (_reviveTimes < G::DataService().BlockConfig().MaxReviveTimes) {
        ++_reviveTimes;
    }
    _levelEnded = false;
    G::AdsService().HideBanner();
    _freeze.Release();
    playMusic();
    // A start value below 1 still gives one life, without which the revived run could not take a
    // hit.
    _currentLives = std::max(_startLives, 1);
    _stage.Gun.DoAnimation(true);
    _stage.Gun.CancelSpecialAttack();

    const auto area = engine::Rect::Around(characterPosition(), C::GameConfig::Gun::OneMoreChanceAOE);
    co_await _arena.Field().DoOneMoreChance(area, ReviveClearingSeconds);

    _stage.Gun.DoOneMoreChance();
    // Counted from the end of the clearing, so the whole second is left for the resumed play.
    _invincibleUntil = Time::Now() + ReviveInvincibility;
    resumeGameplay();
}

void LevelGameplayController::onLevelWon()
{
    _levelEnded = true;
    engine::Log::Info("[LevelGameplayController] Run won");
    abortSpecialAttack();
    G::ChapterService().CompleteChapter(_chapterId, _director->TotalWaves());
    _analytics->TrackWin(acquiredSkillsForTracking());
    pauseGameplay();

    // Has to be set before openCardDraft, which may find no cards and end the chain within the
    // call; endDraftChain then reads it to show the end screen. A draft that is already open gets
    // there when it closes.
    _winPending = _draftOpen || _scheduler->Pending() > 0;
    if (!_winPending) {
        showLevelComplete();
    } else if (!_draftOpen) {
        openCardDraft();
    }
}

void LevelGameplayController::showLevelComplete()
{
    _winPending = false;
    // The won run stands still below its end screen, as a lost one does below its own, so that it is drawn once.
    _freeze.Engage();
    const int coins = G::DataService().BlockConfig().FinishChapterCoin;
    // Paid before it is tracked, since the tracking also reports the coin balance.
    G::ProfileService().AddCoin(coins);
    _analytics->TrackReward(coins);

    const auto data = std::make_shared<LevelComplete::Data>();
    data->ChapterId = _chapterId;
    data->LevelIndex = _levelIndex;
    data->HasNext = G::ChapterService().GetChapter(_chapterId + 1) != nullptr;
    data->CoinReward = coins;
    data->OnNext = whileRunning([this] { leave(nullptr); });
    data->OnHome = data->OnNext;
    SceneManager::Popup(C::Scenes::TarnelChapterComplete, true, data);
}

} // namespace chapter
