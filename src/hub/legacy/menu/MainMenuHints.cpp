/*
 * Picks which first-use hint the menu shows, and runs the quest button's lock notice and the
 * delayed hand on the play button. checkShowTutorial reads the stored preferences and starts one
 * hint or, when none is waiting, brings up the ordinary menu with its rewards. The dojo and quest
 * hints share one shade, which raiseAboveMask slips under the target button, and mark themselves
 * through `_isTutorial`. openQuests takes down the quest-complete hint, and FixedUpdate counts
 * down the play hint that armPlayTutorial starts.
 */
#include "classic/progress/StaminaManager.h"
#include "data/quests/QuestService.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/widgets/XButton.h"
#include "foundation/widgets/XSkeletonGraphic.h"
#include "foundation/widgets/XText.h"
#include "hub/legacy/menu/MainMenu.h"
#include "hub/legacy/quests/Quest.h"
#include "hub/legacy/quests/QuestIcon.h"
#include "platform/Preferences.h"
#include "services/tracking/TrackingManager.h"

namespace hub::legacy {

using platform::Preferences;
using services::TrackingManager;
namespace Keys = C::PlayerPrefKeys;

namespace {

// States kept under the hint keys: 1 while a hint waits to be shown, 2 once it is over.
constexpr int Pending = 1;
constexpr int Done = 2;
constexpr std::string_view TapAnimation = "tutorial_click";
/// Real seconds.
constexpr float QuestUnlockSeconds = 1.0f;
constexpr float QuestLockFade = 0.5f;
constexpr float QuestLockShown = 3.0f;
/// Game seconds, counted by the physics steps.
constexpr double PlayHintDelay = 5.0;
constexpr float LockedQuestAlpha = 0.75f;
constexpr std::string_view QuestsUnlocked = "Quests are open: earn coins and stamina!";
constexpr std::string_view QuestCompleted = "Your first quest is done: claim its reward!";

bool pending(std::string_view key)
{
    return Preferences::GetInt(key) == Pending;
}

void playTap(foundation::XSkeletonGraphic& hand)
{
    hand.GetObject().SetActive(true);
    hand.SetAnimationName(TapAnimation);
}

} // namespace

void MainMenu::checkShowTutorial()
{
    // With a reward in hand the check stops here and leaves buttons and hints as they are.
    if (_hasReward) {
        return;
    }
    // One key at 1 is enough: with the katana at 2 and the power-up at 1, the dojo hint still
    // shows, ahead of both quest hints.
    const bool dojoPending =
        std::ranges::any_of(std::array{Keys::KatanaTutorial, Keys::SurikenTutorial, Keys::CharacterTutorial,
                                       Keys::PowerUpTutorial, Keys::BackgroundTutorial},
                            [](const char* key) { return pending(key); });
    if (dojoPending) {
        showDojoTutorial();
    } else if (pending(Keys::QuestTutorial)) {
        _questHint.Restart(showUnlockQuestTutorial());
    } else if (pending(Keys::FirstQuestComplete)) {
        showQuestCompleteTutorial();
    } else {
        hideTutorials();
        buttons(true);
        if (Preferences::GetInt(Keys::IsBreakHighscore) == 1) {
            showProgressBar(true);
            // Cleared on use, so one broken record opens the bar once.
            Preferences::SetInt(Keys::IsBreakHighscore, 0);
        }
        checkEndGameReward();
        checkDailyReward(true);
        if (Preferences::GetInt(Keys::KatanaTutorial) != Done || Preferences::GetInt(Keys::PowerUpTutorial) != Done) {
            armPlayTutorial();
        }
    }
}

void MainMenu::showDojoTutorial()
{
    playTap(_layout.dojoHandSkeleton);
    raiseAboveMask(_layout.dojoBt);
    _layout.dojoTutorial.SetActive(true);
    _layout.maskTutorial.SetActive(true);
    _isTutorial = true;
    // The order matters: the general switch-off comes first, then the dojo button is turned back
    // on as the one to tap.
    buttons(false);
    _layout.dojoBt.SetEnable(true);
}

engine::Task<> MainMenu::showUnlockQuestTutorial()
{
    _isTutorial = true;
    raiseAboveMask(_layout.questBt);
    _layout.questTutorialText.SetValue(QuestsUnlocked);
    _layout.questTutorial.SetActive(true);
    _layout.maskTutorial.SetActive(true);
    _layout.questIcon.PlayAnimUnlockQuest();
    _layout.questBt.SetEnable(false);
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::LevelUp);
    G::QuestService().InstanceFirstQuestList();

    co_await engine::RealSeconds(QuestUnlockSeconds);
    // Written after the wait, so until then the hint still counts as pending, and before
    // tintQuestButton, which reads this key: at 2 the alpha is 1.0, otherwise 0.75.
    Preferences::SetInt(Keys::QuestTutorial, Done);
    _layout.questBt.SetEnable(true);
    // Earlier click handlers are dropped so that one tap runs openQuests once, whatever was wired
    // before.
    _layout.questBt.RemoveAllListeners();
    _layout.questBt.OnClicked.Subscribe(this, &MainMenu::openQuests);
    hideTutorials();
    tintQuestButton();
    TrackingManager::TrackTutorialStep("tt_unlock_quest_1");
    _layout.questIcon.Init();
    _isTutorial = false;
}

void MainMenu::showQuestCompleteTutorial()
{
    raiseAboveMask(_layout.questBt);
    _layout.questTutorialText.SetValue(QuestCompleted);
    _layout.questTutorial.SetActive(true);
    _layout.maskTutorial.SetActive(true);
    playTap(_layout.questHandSkeleton);
    _isTutorial = true;
    buttons(false);
    _layout.questBt.SetEnable(true);
}

void MainMenu::hideTutorials()
{
    for (engine::Object* hint : {&_layout.dojoTutorial, &_layout.questTutorial, &_layout.maskTutorial,
                                 &_layout.dojoHandSkeleton.GetObject(), &_layout.questHandSkeleton.GetObject()}) {
        hint->SetActive(false);
    }
}

void MainMenu::raiseAboveMask(foundation::XButton& button)
{
    // The shade goes last and then the button after it, which leaves the shade over the other
    // siblings and just under this button. Swapped, the shade would cover the button too.
    _layout.maskTutorial.SetAsLastSibling();
    button.GetObject().SetAsLastSibling();
}

void MainMenu::armPlayTutorial()
{
    _currentCountDownTimePlayTutorial = PlayHintDelay;
    _isShowPlayTutorial = true;
}

void MainMenu::hidePlayTutorial()
{
    _currentCountDownTimePlayTutorial = PlayHintDelay;
    _isShowPlayTutorial = false;
    _layout.playHandSkeleton.GetObject().SetActive(false);
}

void MainMenu::FixedUpdate()
{
    const double step = engine::Time::FixedDelta;
    if (_isShowPlayTutorial) {
        _currentCountDownTimePlayTutorial -= step;
        // With a step of 0.02, for example, the five seconds take about 250 steps. The flag is
        // cleared as the hand appears, so the countdown does not run on below zero.
        if (_currentCountDownTimePlayTutorial <= 0.0) {
            _isShowPlayTutorial = false;
            playTap(_layout.playHandSkeleton);
        }
    }
    if (_isStartCountdown) {
        countDownEndGameReward(static_cast<float>(step));
    }
}

void MainMenu::questButton()
{
    if (Preferences::GetInt(Keys::QuestTutorial) == Done) {
        openQuests();
    } else if (!_isOpeningQuest) {
        _questLock.Restart(showQuestLock());
    }
}

void MainMenu::tintQuestButton()
{
    const float alpha = Preferences::GetInt(Keys::QuestTutorial) == Done ? 1.0f : LockedQuestAlpha;
    _layout.questBt.SetColor(engine::White.WithAlpha(alpha));
    _layout.questBt.SetColorIcon(engine::White.WithAlpha(alpha));
}

void MainMenu::openQuests()
{
    // Undoes the shade and the disabled buttons of showQuestCompleteTutorial. `_isTutorial` stays
    // set until the quest view closes.
    if (pending(Keys::FirstQuestComplete)) {
        buttons(true);
        hideTutorials();
        TrackingManager::TrackTutorialStep("tt_unlock_quest_2");
        TrackingManager::TrackTutorialComplete();
    }
    tapped("btn_quest");
    TrackingManager::SceneOpenQuest() = "main_menu";
    const auto quests = std::make_shared<Quest::Data>();
    // The menu may be gone by the time the quest view closes, so the callback holds a checked
    // reference instead of `this`.
    quests->OnCloseQuest = [menu = engine::Ref<MainMenu>(*this)] {
        if (menu) {
            menu->_layout.questIcon.Init();
            menu->_isTutorial = false;
            menu->_layout.staminaManager.Init(false);
        }
    };
    foundation::SceneManager::View(C::Scenes::Quest, false, false, quests, true);
}

engine::Task<> MainMenu::showQuestLock()
{
    engine::CanvasGroup& group = _layout.canvasQuestLock;
    // Made transparent before it is activated, so the notice does not flash at its old alpha.
    group.SetAlpha(0.0f);
    _layout.questLock.SetActive(true);
    engine::tween::Fade(group, 1.0f, QuestLockFade).OnRealTime();
    // While this is set, questButton ignores further taps instead of restarting the notice; it
    // clears after 3.0 + 0.5 = 3.5 seconds.
    _isOpeningQuest = true;
    co_await engine::RealSeconds(QuestLockShown);
    engine::tween::Fade(group, 0.0f, QuestLockFade).OnRealTime();
    co_await engine::RealSeconds(QuestLockFade);
    _layout.questLock.SetActive(false);
    _isOpeningQuest = false;
}

} // namespace hub::legacy
