#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "kit/Place.h"

#include <vector>

namespace data {
struct MilestoneData;
}

namespace classic {

class ItemRewardMilestone;

/// The score milestones on the way to the next enemy. It chooses the set that suits the best score, spreads a marker
/// for each milestone over its rectangle and, fed with the run's score, adds what is earned to the profile's pending
/// rewards. Beyond the last enemy a set of coin rewards repeats. Set the index first, then call `Init`.
class RewardMilestoneManager final : public engine::Component {
public:
    /// Covers `bar`, whose left and right edges are the ends of the way.
    static RewardMilestoneManager& Build(kit::Parent bar);

    /// The repeating set has been chosen.
    engine::Event<> OnNewMilestoneMaxScore;

    /// Of the next milestone to award. `Init` brings one that lies outside the set to its nearer end.
    int IndexCurrentMilestone() const { return _indexCurrentReward; }
    void UpdateIndexMilestoneFromGameData(int index) { _indexCurrentReward = index; }
    bool IsReachMaxLevel() const { return _isReachMaxLevel; }

    void Init();
    void SetupRewardMilestone();
    /// Also stores the score at which the set ends in the profile.
    const data::MilestoneData& GetCurrentMilestoneData();
    /// Awards at most one milestone.
    void OnScoreChanged(int currentScore);
    void ResetList();
    /// Whether the next milestone's item is owned already.
    bool HasGotReward() const;
    /// Ticks the markers that the run has passed.
    void NoAddRewardWhenContinueFromQuit();

private:
    void priceRepeatingSet(const data::MilestoneData& set, int referenceScore);
    std::size_t index() const;
    bool isLastMilestone() const;
    void award(int score) const;

    std::vector<ItemRewardMilestone*> _listItemCache;
    const data::MilestoneData* _currentRewardMilestone = nullptr;
    /// The coins and the scores of the repeating set's milestones.
    std::vector<int> _coinsAfterReachMaxLevel;
    std::vector<int> _listScoreAfterReachMaxLevel;
    int _indexCurrentReward = 0;
    int _currentScoreInGame = 0;
    bool _isReachMaxLevel = false;
};

} // namespace classic
