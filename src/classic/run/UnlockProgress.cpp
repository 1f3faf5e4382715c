/*
 * Links a run's score to the goal slider and the reward milestones. Init sets both up and then
 * listens to the score, and each change goes to the slider first and the milestones second. When
 * the milestones report their highest score, the goal switches to the current milestone score.
 * OnGameOver ends the subscription, so Init has to run again before a later run's score is
 * followed.
 */
#include "classic/run/UnlockProgress.h"

#include "battle/spawning/IScore.h"
#include "classic/progress/RewardMilestoneManager.h"
#include "classic/progress/UnlockEnemySlider.h"
#include "data/profile/ProfileService.h"
#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"
#include "foundation/G.h"
#include "foundation/widgets/Widgets.h"
#include "kit/Kit.h"

namespace classic {

UnlockProgress& UnlockProgress::Build(engine::Object& topBar, battle::IScore& score)
{
    auto& bar =
        kit::Bar(topBar, kit::Jade, {.name = "Unlock", .anchor = kit::Top, .at = {-95, -226}, .size = {770, 36}});
    auto& goal = widgets::Text(topBar, "", kit::Caption.Sized(42),
                               {.name = "Goal", .anchor = kit::Top, .at = {410, -214}, .size = {140, 60}});
    auto& slider = bar.GetObject().Add<UnlockEnemySlider>({.slider = &bar, .nextScoreText = &goal});
    return bar.GetObject().Add<UnlockProgress>(RewardMilestoneManager::Build(bar), slider, score);
}

UnlockProgress::UnlockProgress(RewardMilestoneManager& milestones, UnlockEnemySlider& progress, battle::IScore& score)
    : _milestones(milestones), _progress(progress), _score(score)
{
    _milestones.OnNewMilestoneMaxScore.Subscribe(this, &UnlockProgress::onReachMaxScore);
}

void UnlockProgress::Init()
{
    _milestones.Init();
    const data::ProfileService& profile = G::ProfileService();
    // With everything unlocked there is no next enemy to aim for, so the goal is the current
    // milestone score.
    _progress.Init(_score.Current(),
                   profile.IsUnclockAll() ? profile.CurrentMilestonScore() : profile.GetNextScoreToUnlockEnemey());
    // A restart comes without a game over before it.
    OnGameOver();
    // OnGameOver has just dropped any earlier subscription, so a restarted run handles each change
    // once.
    _score.OnScoreChange.Subscribe(this, &UnlockProgress::onScoreChanged);
}

int UnlockProgress::GetCurrentIndexRewardMilestone() const
{
    return _milestones.IndexCurrentMilestone();
}

void UnlockProgress::UpdateIndexMilestoneFromGameData(int index)
{
    _milestones.UpdateIndexMilestoneFromGameData(index);
}

void UnlockProgress::OnUnlockNewBlock()
{
    // An unlock must not put the goal back to an enemy's score once the milestones have taken it
    // over.
    if (!_isReachMaxScore) {
        _progress.UpdateNext(G::ProfileService().GetNextScoreToUnlockEnemey());
    }
}

void UnlockProgress::OnGameOver()
{
    _isReachMaxScore = false;
    _score.OnScoreChange.Unsubscribe(this);
}

void UnlockProgress::onReachMaxScore()
{
    _isReachMaxScore = true;
    _progress.UpdateNext(G::ProfileService().CurrentMilestonScore());
}

void UnlockProgress::onScoreChanged()
{
    _progress.UpdateScore(_score.Current());
    _milestones.OnScoreChanged(_score.Current());
}

} // namespace classic
