#pragma once

#include "engine/core/TaskGroup.h"
#include "foundation/screens/Controller.h"

#include <array>

namespace engine {
class Animator;
class CanvasGroup;
class Rig;
} // namespace engine

namespace classic {
class StaminaManager;
class UnlockEnemiesUI;
} // namespace classic

namespace common {
class CoinPanel;
}
namespace foundation {
class XButton;
class XScrollRect;
class XSkeletonGraphic;
class XText;
} // namespace foundation

namespace hub::legacy {

class GiftIcon;
class QuestIcon;

/// The older hub's home: the best score, coins and stamina, the ninja in the equipped gear, a button for each of the
/// older screens, the enemy-unlock bar and the first-use hints. While `RedirectToTarnel` is set, which is always in the
/// game, showing it only opens the current main menu over it.
class MainMenu final : public foundation::Controller {
public:
    struct MainMenuData : foundation::Data {
        bool NeedClearGameData = false;
    };

    struct Layout {
        foundation::XButton& leaderboardBt;
        foundation::XButton& playBt;
        foundation::XButton& shopBt;
        foundation::XButton& dojoBt;
        foundation::XButton& questBt;
        foundation::XButton& settingBt;
        foundation::XButton& feedbackBt;
        foundation::XButton& progressBarBt;
        foundation::XButton& helpBt;
        foundation::XButton& endGameRewardBt;
        foundation::XButton& dailyRewardBt;
        foundation::XText& countdownEndGameRewardTxt;
        foundation::XText& bestScoreText;
        foundation::XText& scoreToUnlockQuest;
        common::CoinPanel& coinPanel;
        GiftIcon& giftIcon;
        QuestIcon& questIcon;
        classic::StaminaManager& staminaManager;
        foundation::XScrollRect& scrollRect;
        std::array<classic::UnlockEnemiesUI*, 4> listItemProcessBar;
        /// With the bools "ShowProgress" and "HideProgress".
        engine::Animator& progressAnim;
        engine::Object& dailyEffect;
        engine::Object& dojoTutorial;
        engine::Object& questLock;
        engine::CanvasGroup& canvasQuestLock;
        /// A shade among the buttons, which a hint puts just below the one that it points at.
        engine::Object& maskTutorial;
        engine::Object& questTutorial;
        foundation::XText& questTutorialText;
        foundation::XSkeletonGraphic& dojoHandSkeleton;
        foundation::XSkeletonGraphic& playHandSkeleton;
        foundation::XSkeletonGraphic& questHandSkeleton;
        engine::Rig& characterSkeleton;
        engine::Rig& katanaSkeleton;
    };

    /// Set for good in the game; only tests and the driver clear it, to reach the menu behind it.
    static bool RedirectToTarnel;

    explicit MainMenu(const Layout& layout);

    void OnActive(const foundation::DataPtr& data) override;
    void OnShown() override;
    void OnHidden() override;
    void OnKeyBack() override;

    /// Scrolls the enemy-unlock bar to where the best score stands.
    void SnapToItemProgressBar();
    bool IsShowingProgressBar() const { return _isShowingProgressBar; }

private:
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void showing();
    void setConfigCharacter();
    void buttons(bool enable);
    void wireButtons();
    void unwireButtons();
    /// Hides the play hint and reports the tap.
    void tapped(std::string_view button);

    void openLeaderboard();
    void openDojo();
    void openEndGameReward();
    void openDailyReward();
    void questButton();
    void tintQuestButton();
    void openQuests();
    engine::Task<> showQuestLock();
    void toggleProgressBar();
    void showProgressBar(bool show);
    /// A classic run for a point of stamina. Nothing offers it any more: play leads to the chapters.
    void startGame();

    // The first-use hints.
    void checkShowTutorial();
    void showDojoTutorial();
    engine::Task<> showUnlockQuestTutorial();
    void showQuestCompleteTutorial();
    void hideTutorials();
    void raiseAboveMask(foundation::XButton& button);
    void armPlayTutorial();
    void hidePlayTutorial();

    // Rewards waiting on the menu.
    void checkEndGameReward();
    void countDownEndGameReward(float seconds);
    void checkDailyReward(bool open);
    void compensateMilestones();
    engine::Task<> showRewardMilestone(bool compensated);

    Layout _layout;
    bool _isSetConfig = false;
    bool _isOpeningQuest = false;
    bool _hasReward = false;
    bool _isShowingProgressBar = false;
    bool _isTutorial = false;
    double _currentCountDownEndGameReward = 0.0;
    bool _isStartCountdown = false;
    bool _isShowPlayTutorial = false;
    double _currentCountDownTimePlayTutorial = 0.0;
    /// Put away under a full-screen view that will not show it again when it closes.
    bool _covered = false;
    engine::TaskGroup _questHint;
    engine::TaskGroup _questLock;
    engine::TaskGroup _milestones;
};

void BuildMainMenu(engine::Object& root);

} // namespace hub::legacy
