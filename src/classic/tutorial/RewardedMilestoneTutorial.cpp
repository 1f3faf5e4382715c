/*
 * Ties the score of the tutorial run to its bar: each score change moves the fill and may tick off
 * the next marker. Fill and markers share one scale, from zero to the last rewarded score.
 */
#include "classic/tutorial/RewardedMilestoneTutorial.h"

#include "classic/progress/ItemRewardMilestone.h"
#include "classic/progress/UnlockEnemySlider.h"
#include "classic/run/Score.h"
#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"
#include "foundation/C.h"

namespace classic {

using C::GameConfig::Tutorial::RewardedScore;

// Scores must be in rising order, since the last is the goal. With marks at 10 and 40, the markers
// would stand at 0.25 and 1.
RewardedMilestoneTutorial::RewardedMilestoneTutorial(engine::ui::Slider& bar, Score& score)
    : _score(score), _progress(GetObject().Add<UnlockEnemySlider>({.slider = &bar}))
{
    const int goal = RewardedScore.back();
    _progress.Init(0, goal);
    for (const int mark : RewardedScore) {
        ItemRewardMilestone& marker = ItemRewardMilestone::Build(bar);
        marker.SetData(static_cast<float>(mark) / static_cast<float>(goal), false, mark == goal);
        _markers.push_back(&marker);
    }
    score.OnScoreChange.Subscribe(this, &RewardedMilestoneTutorial::onScoreChange);
}

void RewardedMilestoneTutorial::onScoreChange()
{
    _progress.UpdateScore(_score.Current());
    // The index is tested first, so nothing is read past the end once every marker is ticked.
    if (_indexCheckScore < RewardedScore.size() && _score.Current() >= RewardedScore[_indexCheckScore]) {
        _markers[_indexCheckScore++]->CheckReceivedRewarded();
    }
}

} // namespace classic
