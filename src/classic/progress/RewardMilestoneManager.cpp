/*
 * Turns the run's score into pending rewards, one milestone at a time. Init picks a set by the
 * higher of best and current score and lays out its markers. After that OnScoreChanged awards the
 * milestone at the current index and moves on, setting up the next set after the last one. The
 * profile holds the score at which the set ends and one flag per milestone, which decide between
 * item and coins, while past the last unlock score the repeating set computes its own scores and
 * coin amounts.
 */
#include "classic/progress/RewardMilestoneManager.h"

#include "classic/progress/ItemRewardMilestone.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"

#include <algorithm>

namespace classic {

namespace {

/// The unlock scores before this one belong to enemies that are there from the start.
constexpr std::size_t FirstUnlock = 2;
constexpr int ItemTier = 1;
constexpr int CoinTier = 2;
/// The repeating set pays more once its end is this many times the previous one.
constexpr int BonusGrowth = 10;

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// The bonus grows with a previous end that a damaged profile may hold as small as 1, and so stops at the most.
int coinsFor(float multiplier)
{
    // This power of two is exact as a float and fits an int, so the cast after the clamp cannot
    // overflow.
    constexpr float MostCoins = 1 << 30;
    const float coins = multiplier * static_cast<float>(G::DataService().RewardMilestone().RewardCoinBase);
    return static_cast<int>(std::clamp(coins, -MostCoins, MostCoins));
}

} // namespace

RewardMilestoneManager& RewardMilestoneManager::Build(kit::Parent bar)
{
    return kit::Box(bar, kit::Cover.Or("Milestones", {})).Add<RewardMilestoneManager>();
}

void RewardMilestoneManager::Init()
{
    _currentScoreInGame = G::ProfileService().BestScore();
    SetupRewardMilestone();
    // Brings a restored index into the chosen set, which is known only after SetupRewardMilestone.
    // The markers to tick exist only from then on, too.
    _indexCurrentReward = static_cast<int>(index());
    NoAddRewardWhenContinueFromQuit();
}

const data::MilestoneData& RewardMilestoneManager::GetCurrentMilestoneData()
{
    const auto& sets = G::DataService().RewardMilestone().MilestoneData;
    const auto& unlockScores = G::DataService().BlockConfig().ScoreToUnlockNewBlock;
    // The best score in the profile may lag behind the run, so the higher of the two decides.
    // OnScoreChanged stores the run's score before it asks for a new set.
    const int referenceScore = std::max(G::ProfileService().BestScore(), _currentScoreInGame);
    _isReachMaxLevel = false;
    for (std::size_t k = FirstUnlock; k < unlockScores.size(); ++k) {
        if (referenceScore < unlockScores[k]) {
            G::ProfileService().SetCurrentMilestoneScore(unlockScores[k]);
            // The sets start with the first unlock that is still to be earned: the score at k = 2
            // belongs to set 0, the one at k = 3 to set 1.
            return sets.at(k - FirstUnlock);
        }
    }
    _isReachMaxLevel = true;
    const data::MilestoneData& repeating = sets.at(sets.size() - 1);
    priceRepeatingSet(repeating, referenceScore);
    OnNewMilestoneMaxScore.Raise();
    return repeating;
}

void RewardMilestoneManager::priceRepeatingSet(const data::MilestoneData& set, int referenceScore)
{
    using C::GameConfig::BenchMark;
    // Read before the new end overwrites it, because the bonus compares the two.
    const int previousEnd = G::ProfileService().CurrentMilestonScore();
    // Rounds up to the next multiple of BenchMark, strictly above the score. If BenchMark were
    // 100, a score of 250 would end at 300 and a score of 300 at 400.
    const int end = referenceScore / BenchMark * BenchMark + BenchMark;
    G::ProfileService().SetCurrentMilestoneScore(end);
    // Both divisions drop the remainder: an end of 5000 after a previous 400 gives 12, then a
    // bonus of 1. Without a previous end there is no bonus.
    const int bonus = previousEnd == 0 ? 0 : end / previousEnd / BonusGrowth;
    _coinsAfterReachMaxLevel.clear();
    for (const float multiplier : set.MultiplyRewardCoin) {
        _coinsAfterReachMaxLevel.push_back(coinsFor(multiplier + static_cast<float>(bonus)));
    }
}

void RewardMilestoneManager::SetupRewardMilestone()
{
    auto& profile = G::ProfileService();
    _currentRewardMilestone = &GetCurrentMilestoneData();
    const std::vector<int>& scores = _currentRewardMilestone->ScoreMilestone;
    const std::size_t count = scores.size();
    // Flags of a matching count are kept, so a continued run remembers what it has earned.
    // Otherwise they start anew: true in the repeating set, which shows coin boxes, and false
    // elsewhere.
    if (profile.HasGotRewardFirstTime().size() != count) {
        profile.ClearHasGotRewardFirstTime();
        for (std::size_t i = 0; i < count; ++i) {
            profile.AddHasGotRewardFirstTime(_isReachMaxLevel);
        }
    }

    ResetList();
    for (std::size_t i = 0; i < count; ++i) {
        if (i == _listItemCache.size()) {
            _listItemCache.push_back(&ItemRewardMilestone::Build(*this));
        }
        // The repeating set spaces its markers evenly: with four of them and an end of 1000, the
        // scores are 250, 500, 750 and 1000. Other sets place each marker by its share of the last
        // score, so 300 of 1200 lies at 0.25.
        const float fraction = _isReachMaxLevel ? 1.0f / static_cast<float>(count) * static_cast<float>(i + 1)
                                                : static_cast<float>(scores[i]) / static_cast<float>(scores.back());
        if (_isReachMaxLevel) {
            const auto end = static_cast<float>(profile.CurrentMilestonScore());
            _listScoreAfterReachMaxLevel.push_back(static_cast<int>(fraction * end));
        }
        _listItemCache[i]->GetObject().SetActive(true);
        _listItemCache[i]->SetData(fraction, profile.HasGotRewardFirstTime()[i], i + 1 == count);
    }
}

void RewardMilestoneManager::OnScoreChanged(int currentScore)
{
    _currentScoreInGame = currentScore;
    // A score may arrive before Init has chosen a set. It is still stored above, but awards
    // nothing.
    if (!_currentRewardMilestone) {
        return;
    }
    const auto& scores = _isReachMaxLevel ? _listScoreAfterReachMaxLevel : _currentRewardMilestone->ScoreMilestone;
    const std::size_t i = index();
    if (i >= scores.size() || currentScore < scores[i]) {
        return;
    }
    // award reads the milestone through index(), so it has to run before the index moves on.
    award(scores[i]);
    _listItemCache[i]->CheckReceivedRewarded();
    if (isLastMilestone()) {
        // Emptying the flags makes their count differ from that of a set with milestones, so
        // SetupRewardMilestone fills them afresh.
        G::ProfileService().ClearHasGotRewardFirstTime();
        _indexCurrentReward = 0;
        SetupRewardMilestone();
    } else {
        G::ProfileService().SetHasGotRewardFirstTime(static_cast<int>(i), true);
        _indexCurrentReward = static_cast<int>(i) + 1;
    }
}

void RewardMilestoneManager::award(int score) const
{
    auto& profile = G::ProfileService();
    const data::MilestoneData& set = *_currentRewardMilestone;
    const std::size_t i = index();
    // Tested first, because this set pays the amounts worked out by priceRepeatingSet and needs
    // neither RewardId nor the flags.
    if (contains(set.Id, "max")) {
        profile.AddRewardMilestone({"gold", _coinsAfterReachMaxLevel.at(i), CoinTier, score});
    } else if (HasGotReward() || (profile.HasGotRewardFirstTime().at(i) && !isLastMilestone())) {
        profile.AddRewardMilestone({"gold", coinsFor(set.MultiplyRewardCoin.at(i)), CoinTier, score});
    } else {
        profile.AddRewardMilestone({set.RewardId.at(i), set.RewardNum.at(i), ItemTier, score});
    }
}

void RewardMilestoneManager::ResetList()
{
    for (ItemRewardMilestone* item : _listItemCache) {
        item->GetObject().SetActive(false);
    }
    // SetupRewardMilestone appends to this list, so scores left from the previous set would shift
    // the new ones.
    _listScoreAfterReachMaxLevel.clear();
}

bool RewardMilestoneManager::HasGotReward() const
{
    if (!_currentRewardMilestone) {
        return false;
    }
    const auto& profile = G::ProfileService();
    const std::string& id = _currentRewardMilestone->RewardId.at(index());
    if (contains(id, "chr")) {
        return profile.HasCharacter(id);
    }
    if (contains(id, "ktn")) {
        // The id "ktn001" never counts as owned here, so this check does not turn it into coins.
        return id != "ktn001" && profile.HasKatana(id);
    }
    if (contains(id, "srk")) {
        return profile.HasShuriken(id);
    }
    return contains(id, "bg") && profile.HasBackground(id);
}

void RewardMilestoneManager::NoAddRewardWhenContinueFromQuit()
{
    // The loop below indexes the cached markers, so a count beyond them ticks nothing. The profile
    // is not touched here.
    if (_indexCurrentReward > std::ssize(_listItemCache)) {
        return;
    }
    for (int i = 0; i < _indexCurrentReward; ++i) {
        _listItemCache[static_cast<std::size_t>(i)]->CheckReceivedRewarded();
    }
}

std::size_t RewardMilestoneManager::index() const
{
    // The index may come from a saved run, and so from another set.
    const int last = static_cast<int>(_currentRewardMilestone->ScoreMilestone.size()) - 1;
    // In a set of four, a saved 7 becomes 3 and a saved -2 becomes 0. An empty set also yields 0,
    // which OnScoreChanged rejects by its size check.
    return static_cast<std::size_t>(std::max(std::min(_indexCurrentReward, last), 0));
}

bool RewardMilestoneManager::isLastMilestone() const
{
    return index() + 1 >= _currentRewardMilestone->ScoreMilestone.size();
}

} // namespace classic
