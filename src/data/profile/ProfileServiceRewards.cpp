/*
 * Fills and draws down the profile's pools of rewards: coin bags, game-over outcomes, end-game
 * rewards and milestones. The tables supply the contents and the profile holds what is left. The
 * game-over and end-game draws refill their pool themselves when they find it empty, while the bag
 * pool changes only through its own calls. An index passed in refers to the pool as it stands at
 * that moment, because each removal moves the later entries down by one.
 */
#include "data/profile/ProfileService.h"

#include "data/tables/DataService.h"
#include "foundation/G.h"
#include "foundation/utils/RandomHelper.h"

namespace data {

namespace {
constexpr int NoBag = -1;
constexpr int GameOverWithReward = 1;
constexpr int GameOverWithoutReward = 0;
} // namespace

void ProfileService::CreateBagPool()
{
    const std::vector<CoinBag>& bags = G::DataService().CoinBags();
    _profile.BagPool.clear();
    // Starts at 1, so the first row of the table never enters the pool; with a single row or none
    // the pool ends up empty.
    for (std::size_t i = 1; i < bags.size(); ++i) {
        _profile.BagPool.push_back(bags[i].Id);
    }
    save();
}

void ProfileService::RemoveFromBagPool(int index)
{
    removeAt(_profile.BagPool, index);
}

void ProfileService::SetChosenBag(int id)
{
    if (_profile.ChosenBag != NoBag) {
        throw engine::InvalidOperation("A coin bag was chosen while another one is open");
    }
    // The profile gets its own list, so RemoveRewardFromChosenBag can take coins out one by one
    // while the table's row stays whole.
    _profile.CoinRewards = G::DataService().GetCoinBagById(id).CoinRewards;
    store(_profile.ChosenBag, id);
}

void ProfileService::ResetChoseBag()
{
    _profile.CoinRewards.clear();
    store(_profile.ChosenBag, NoBag);
}

void ProfileService::RemoveRewardFromChosenBag(int index)
{
    removeAt(_profile.CoinRewards, index);
}

void ProfileService::CreateGameOverPool()
{
    const DataService& tables = G::DataService();
    _profile.GameOverPools.clear();
    for (int i = 0; i < tables.TotalGameOver(); ++i) {
        // With a total of 5 and 2 rewarded, the pool becomes 1, 1, 0, 0, 0. The fixed order does
        // no harm, since the draw picks a random position.
        const bool rewarded = i < tables.TotalGameOverHaveReward();
        _profile.GameOverPools.push_back(rewarded ? GameOverWithReward : GameOverWithoutReward);
    }
    save();
}

void ProfileService::RemoveFromGameOverPool(int index)
{
    removeAt(_profile.GameOverPools, index);
}

// Draws without putting back: a pool of 5 with 2 rewarded entries gives exactly 2 rewards over its
// 5 draws, whatever their order.
bool ProfileService::IsShowEndGameReward()
{
    const std::vector<int>& pool = _profile.GameOverPools;
    if (pool.empty()) {
        CreateGameOverPool();
    }
    // Still empty after the refill when the tables give a total of zero or less; there is then
    // nothing to index.
    if (pool.empty()) {
        return false;
    }
    const int index = foundation::XRandom::Range(0, static_cast<int>(pool.size()));
    // Read before the removal, which puts another entry at this index or leaves none there.
    const bool rewarded = pool[index] == GameOverWithReward;
    RemoveFromGameOverPool(index);
    return rewarded;
}

void ProfileService::CreateEndGameRewardPool()
{
    std::vector<std::string>& pool = _profile.EndGameRewardPool;
    pool.clear();
    for (const EndGameRewardData& reward : G::DataService().EndGameRewards()) {
        // Percent works as a weight: an entry with 3 is put in three times. A negative value must
        // become 0 first, because the count is unsigned and would turn huge.
        pool.insert(pool.end(), std::max(reward.Percent, 0), reward.ID);
    }
    save();
}

std::string ProfileService::GetRandomEndGameRewardFromPool()
{
    const std::vector<std::string>& pool = _profile.EndGameRewardPool;
    if (pool.empty()) {
        CreateEndGameRewardPool();
    }
    // The drawn id stays in the pool until RemoveFromEndGameRewardPool is called. An empty id is
    // the result when the tables yield no entries.
    store(_profile.ChosenEndGameReward, pool.empty() ? std::string() : foundation::RandomHelper::Choice(pool));
    return _profile.ChosenEndGameReward;
}

void ProfileService::RemoveFromEndGameRewardPool(std::string_view id)
{
    // The id may be a view of ChosenEndGameReward itself, so it has to be used before that string
    // is cleared.
    removeItem(_profile.EndGameRewardPool, id);
    store(_profile.ChosenEndGameReward, {});
}

void ProfileService::ResetEndGameRewardPool()
{
    _profile.EndGameRewardPool.clear();
    store(_profile.ChosenEndGameReward, {});
}

void ProfileService::AddRewardMilestone(ProfileData::RewardMilestone milestone)
{
    _profile.ListRewardMilestone.push_back(std::move(milestone));
    save();
}

void ProfileService::RemoveRewardMilestone(const ProfileData::RewardMilestone& milestone)
{
    std::vector<ProfileData::RewardMilestone>& pending = _profile.ListRewardMilestone;
    // Only the first equal milestone goes; a duplicate stays pending.
    if (const auto found = std::ranges::find(pending, milestone); found != pending.end()) {
        pending.erase(found);
    }
    save();
}

void ProfileService::AddHasGotRewardFirstTime(bool value)
{
    _profile.HasGotRewardFirstTime.push_back(value);
    save();
}

void ProfileService::SetHasGotRewardFirstTime(int index, bool value)
{
    _profile.HasGotRewardFirstTime.at(index) = value;
    save();
}

void ProfileService::removeAt(std::vector<int>& pool, int index)
{
    // The signed size keeps the comparison with a negative index correct. An empty pool refuses
    // every index.
    if (index < 0 || index >= std::ssize(pool)) {
        throw engine::InvalidOperation("An entry was taken from beyond the end of a reward pool");
    }
    pool.erase(pool.begin() + index);
    save();
}

} // namespace data
