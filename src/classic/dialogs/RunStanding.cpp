/*
 * Builds and fills the block of score, best score and progress bar that the classic dialogs share.
 * Build puts the labels in one box and the bar in another, and adds the component to the bar's box
 * with references to them all. Show refreshes everything, while ShowScore changes the score's text
 * alone, so a dialog can call it repeatedly without touching the bar or the milestones.
 */
#include "classic/dialogs/RunStanding.h"

#include "classic/progress/RewardMilestoneManager.h"
#include "classic/progress/UnlockEnemySlider.h"
#include "data/profile/ProfileService.h"
#include "foundation/G.h"
#include "foundation/utils/StringHelper.h"
#include "kit/Kit.h"

namespace classic {

RunStanding& RunStanding::Build(kit::Parent dialog)
{
    auto& scores = kit::Box(dialog, {.name = "Scores", .size = {780, 150}});
    kit::Label(scores, "SCORE", kit::Strong.Sized(34).In(kit::color::SoftPlum), {.at = {-190, 56}});
    auto& score = kit::Label(scores, "0", kit::Headline, {.at = {-190, -20}, .size = {360, 110}});
    kit::Label(scores, "BEST", kit::Strong.Sized(34).In(kit::color::SoftPlum), {.at = {190, 56}});
    auto& best = kit::Label(scores, "0", kit::Headline.In(kit::color::Gold), {.at = {190, -20}, .size = {360, 110}});
    auto& track = kit::Box(dialog, {.size = {780, 100}});
    auto& bar = kit::Bar(track, kit::Jade, {.at = {-15, -10}, .size = {700, 44}});
    // The component sits on the track, while the score labels hang in a separate box under the
    // dialog. Hiding the track's object therefore leaves the scores in place; they are reached
    // through View().scores.
    return track.Add<RunStanding>(Layout{.scores = scores,
                                         .score = score,
                                         .best = best,
                                         .unlock = track.Add<UnlockEnemySlider>({.slider = &bar}),
                                         .milestones = RewardMilestoneManager::Build(bar)});
}

void RunStanding::Show(std::optional<int> score, int milestoneIndex) const
{
    const data::ProfileService& profile = G::ProfileService();
    _view.best.SetText(foundation::StringHelper::Grouped(profile.BestScore()));
    if (score) {
        ShowScore(*score);
        // The bar's target is the score for the next enemy, or the current milestone's score once
        // all enemies are unlocked.
        _view.unlock.Init(*score, profile.IsUnclockAll() ? profile.CurrentMilestonScore()
                                                         : profile.GetNextScoreToUnlockEnemey());
    } else {
        // One out of one stands for a full bar, as there is no score to measure.
        _view.unlock.Init(1, 1);
    }
    // The index is handed over before the list is reset and initialised again, so both steps
    // already find the new one.
    _view.milestones.UpdateIndexMilestoneFromGameData(milestoneIndex);
    _view.milestones.ResetList();
    _view.milestones.Init();
}

void RunStanding::ShowScore(int score) const
{
    _view.score.SetText(std::to_string(score));
}

} // namespace classic
