/*
 * Handles three kinds of reward on the main menu: an end-of-run offer with a countdown, the daily
 * calendar and milestone prizes. The offer's state lives in the profile, so checkEndGameReward can
 * resume it and countDownEndGameReward saves it as it runs. Milestone prizes go two ways:
 * compensateMilestones either queues them in the profile, for showRewardMilestone to open in a
 * popup, or grants the items directly.
 */
#include "classic/tutorial/RewardMilestone.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/utils/StoredTime.h"
#include "foundation/widgets/XButton.h"
#include "foundation/widgets/XText.h"
#include "hub/legacy/menu/MainMenu.h"
#include "platform/Preferences.h"

#include <cmath>

namespace hub::legacy {

using platform::Preferences;
namespace Keys = C::PlayerPrefKeys;

namespace {

/// The end-of-run offer may still be taken up on the menu within this many seconds of leaving it.
constexpr double EndGameRewardGrace = 15.0;
/// Real seconds before the milestone rewards open.
constexpr float MilestoneDelay = 0.5f;
constexpr int CompensationDue = 1;
constexpr int CompensationDone = 2;
/// The tutorial's prizes went to players who got past this step.
constexpr int TutorialRewardedStep = 6;
/// The milestone sets begin with this unlock threshold.
constexpr std::size_t FirstMilestoneThreshold = 2;

/// How many milestone sets lie wholly below the best score.
std::size_t milestoneSetsPassed()
{
    const std::vector<int>& thresholds = G::DataService().BlockConfig().ScoreToUnlockNewBlock;
    const int best = G::ProfileService().BestScore();
    std::size_t threshold = FirstMilestoneThreshold;
    // The thresholds are taken to ascend, as the walk stops at the first one above the best score;
    // an equal one counts as reached. With thresholds 0, 10, 20, 30, 40 and a best of 30 it passes
    // 20 and 30 and stops at index 4, so two sets are passed.
    while (threshold < thresholds.size() && thresholds[threshold] <= best) {
        ++threshold;
    }
    const std::size_t passed = threshold > FirstMilestoneThreshold ? threshold - FirstMilestoneThreshold : 0;
    // The score table can be longer than the milestone table, so the cap keeps the callers'
    // indices into the sets valid.
    return std::min(passed, G::DataService().RewardMilestone().MilestoneData.size());
}

bool someThresholdAbove(int score)
{
    const std::vector<int>& thresholds = G::DataService().BlockConfig().ScoreToUnlockNewBlock;
    return std::ranges::any_of(thresholds, [score](int threshold) { return threshold > score; });
}

/// Gives an item that a milestone would have given, unless the player has it.
void grantItem(std::string_view id)
{
    data::ProfileService& profile = G::ProfileService();
    // The first marker found in the id decides, so an id holding both chr and bg adds a character.
    // An id with none of the four is ignored.
    if (id.find("chr") != id.npos) {
        profile.AddCharacter(id);
    } else if (id.find("ktn") != id.npos) {
        profile.AddKatana(id);
    } else if (id.find("srk") != id.npos) {
        profile.AddShuriken(id);
    } else if (id.find("bg") != id.npos) {
        profile.AddBackground(id);
    }
}

} // namespace

void MainMenu::checkEndGameReward()
{
    data::ProfileService& profile = G::ProfileService();
    const float remaining = profile.RemainEndGameRewardTime();
    const engine::DateTime now = engine::DateTime::Now();
    engine::DateTime offered = profile.StartTimeEndGameReward();
    if (foundation::StoredTime::Mend(offered, now)) {
        profile.SetStartTimeEndGameReward(offered);
    }
    const double since = (now - offered).TotalSeconds();
    // Time spent away is not taken off: with 40 seconds left and 10 since the stored start, the
    // count resumes at 40, while from 15 seconds on the offer closes whatever was left.
    if (remaining > 0.0f && since < EndGameRewardGrace) {
        _layout.endGameRewardBt.GetObject().SetActive(true);
        _layout.countdownEndGameRewardTxt.SetValue(fmt::format("{}s", static_cast<int>(remaining)));
        _currentCountDownEndGameReward = remaining;
        _isStartCountdown = true;
        return;
    }
    profile.SetRemainEndGameRewardTime(0.0f);
    _layout.endGameRewardBt.GetObject().SetActive(false);
    profile.RemoveFromEndGameRewardPool(profile.GetChosenEndGameReward());
    _isStartCountdown = false;
}

void MainMenu::countDownEndGameReward(float seconds)
{
    data::ProfileService& profile = G::ProfileService();
    // The exact count is kept in the field and only its floor in the profile: 12.7 is stored as 12
    // and anything below 1 as 0, so a check made in the last second already closes the offer.
    _currentCountDownEndGameReward -= seconds;
    _layout.countdownEndGameRewardTxt.SetValue(fmt::format("{}s", static_cast<int>(profile.RemainEndGameRewardTime())));
    // Whole seconds: a count beyond a minute keeps its minutes.
    profile.SetRemainEndGameRewardTime(std::floor(static_cast<float>(std::max(_currentCountDownEndGameReward, 0.0))));
    if (_currentCountDownEndGameReward <= 0.0) {
        _isStartCountdown = false;
        profile.SetRemainEndGameRewardTime(0.0f);
        profile.RemoveFromEndGameRewardPool(profile.GetChosenEndGameReward());
        // The profile now holds zero, so this takes the closing branch, which hides the button.
        checkEndGameReward();
    }
}

void MainMenu::checkDailyReward(bool open)
{
    data::ProfileService& profile = G::ProfileService();
    const auto openCalendar = [this, open] {
        if (open) {
            openDailyReward();
        }
    };
    // The two checks have different effects: either one lights the effect, but only
    // CheckDailyReward can open the calendar, and then only if the caller asked for it.
    if (profile.HaveDailyRewardAvailable()) {
        if (profile.CheckDailyReward()) {
            openCalendar();
        }
        _layout.dailyEffect.SetActive(true);
    } else if (profile.CheckDailyReward()) {
        openCalendar();
        _layout.dailyEffect.SetActive(true);
    } else {
        _layout.dailyEffect.SetActive(false);
    }
}

void MainMenu::compensateMilestones()
{
    data::ProfileService& profile = G::ProfileService();
    const data::DataService& tables = G::DataService();
    const auto& sets = tables.RewardMilestone().MilestoneData;
    bool compensated = false;
    if (Preferences::GetInt(Keys::IsCompensateOldUser) == CompensationDue) {
        // Marked done before anything is queued, so that a later call does not queue the same
        // rewards again.
        Preferences::SetInt(Keys::IsCompensateOldUser, CompensationDone);
        profile.SetUnlockKatana(true);
        if (profile.TutorialStep() > TutorialRewardedStep) {
            namespace Tutorial = C::GameConfig::Tutorial;
            for (std::size_t i = 0; i < Tutorial::RewardedId.size(); ++i) {
                profile.AddRewardMilestone({.Id = std::string(Tutorial::RewardedId[i]),
                                            .Num = Tutorial::NumReward[i],
                                            .Tier = 1,
                                            .Score = Tutorial::RewardedScore[i]});
            }
        }
        const std::size_t passed = milestoneSetsPassed();
        for (std::size_t set = 0; set < passed; ++set) {
            const data::MilestoneData& milestone = sets[set];
            for (std::size_t i = 0; i < milestone.RewardId.size() && i < milestone.RewardNum.size(); ++i) {
                profile.AddRewardMilestone({.Id = milestone.RewardId[i], .Num = milestone.RewardNum[i]});
            }
        }
        // Tutorial prizes alone leave this false, so a player with no set passed still goes
        // through the direct grants below.
        compensated = passed > 0;
    }

    _hasReward = !profile.ListRewardMilestoneData().empty();
    if (_hasReward) {
        _milestones.Restart(showRewardMilestone(compensated));
    }

    // The passed sets were just queued for the popup, so they are not granted directly as well.
    if (compensated) {
        return;
    }
    const std::size_t passed = milestoneSetsPassed();
    for (std::size_t set = 0; set < passed; ++set) {
        std::ranges::for_each(sets[set].RewardId, grantItem);
    }
    const int best = profile.BestScore();
    if (passed < sets.size() && someThresholdAbove(best)) {
        const data::MilestoneData& next = sets[passed];
        for (std::size_t i = 0; i < next.RewardId.size() && i < next.ScoreMilestone.size(); ++i) {
            // Milestones are taken to ascend, and one equal to the best score is not granted: with
            // 100, 200, 300 and a best of 200 only the first item is given.
            if (next.ScoreMilestone[i] >= best) {
                break;
            }
            grantItem(next.RewardId[i]);
        }
    }
}

engine::Task<> MainMenu::showRewardMilestone(bool compensated)
{
    co_await engine::RealSeconds(MilestoneDelay);
    const auto rewards = std::make_shared<classic::RewardMilestone::Data>();
    rewards->IsCompensateOldUser = compensated;
    // The menu may be gone when the popup hides, hence the checked reference. The tutorial check
    // waits until then, after _hasReward is cleared.
    rewards->OnHidden = [menu = engine::Ref<MainMenu>(*this)](foundation::Controller&) {
        if (menu) {
            menu->_hasReward = false;
            menu->checkShowTutorial();
        }
    };
    foundation::SceneManager::View(C::Scenes::RewardMilestone, false, false, rewards, true);
}

} // namespace hub::legacy
