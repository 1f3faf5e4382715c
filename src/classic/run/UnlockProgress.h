#pragma once

#include "engine/scene/Component.h"

namespace battle {
class IScore;
}

namespace classic {

class RewardMilestoneManager;
class UnlockEnemySlider;

/// The bar that shows how far the score has come towards the next kind of enemy. It also feeds the score to the
/// milestones on the way there.
class UnlockProgress final : public engine::Component {
public:
    /// Below the score, in a run's top bar.
    static UnlockProgress& Build(engine::Object& topBar, battle::IScore& score);

    UnlockProgress(RewardMilestoneManager& milestones, UnlockEnemySlider& progress, battle::IScore& score);

    void Init();
    int GetCurrentIndexRewardMilestone() const;
    void UpdateIndexMilestoneFromGameData(int index);
    void OnUnlockNewBlock();
    void OnGameOver();

private:
    void onReachMaxScore();
    void onScoreChanged();

    RewardMilestoneManager& _milestones;
    UnlockEnemySlider& _progress;
    battle::IScore& _score;
    /// Beyond the last enemy, the goal is the end of the repeating milestones.
    bool _isReachMaxScore = false;
};

} // namespace classic
