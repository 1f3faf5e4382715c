/*
 * Gives one daily reward per calendar day from a pool that remembers the state of each reward.
 * CheckDailyReward() moves the day on and marks that day's entry Available, ReceivedDailyReward()
 * turns it to Received, and the other two methods only read the pool.
 */
#include "data/profile/ProfileService.h"

#include "data/tables/DataService.h"
#include "foundation/G.h"
#include "foundation/utils/StoredTime.h"

namespace data {

namespace {
using State = ProfileData::DailyRewardState;
using Type = ProfileData::DailyRewardType;
} // namespace

bool ProfileService::CheckDailyReward()
{
    const engine::DateTime now = engine::DateTime::Now();
    int& day = _profile.DayLogin;
    std::vector<State>& pool = _profile.DailyRewardPool;
    // A login stored under a clock set years ahead would hold back every reward until then: it was today's.
    if (foundation::StoredTime::Mend(_profile.LoginTime, now)) {
        save();
    }
    // A profile with no day yet skips the date check, so its first call grants day 1 at once.
    if (day <= 0) {
        day = 1;
    } else if (now.Date() <= LoginTime().Date()) {
        return false;
    } else if (day < std::ssize(pool)) {
        // With 7 entries, day 6 becomes 7; the next new date clears the pool and starts at day 1.
        ++day;
    } else {
        day = 1;
        pool.clear();
    }

    if (pool.empty()) {
        for (const DailyRewardData& reward : G::DataService().DailyRewards()) {
            pool.push_back({.ID = reward.ID});
        }
    }
    // Days count from 1 and the pool from 0.
    pool.at(day - 1).Type = Type::Available;
    SetLoginTime(now);
    return true;
}

void ProfileService::ReceivedDailyReward(std::string_view id)
{
    std::vector<State>& pool = _profile.DailyRewardPool;
    if (const auto found = std::ranges::find(pool, id, &State::ID); found != pool.end()) {
        store(found->Type, Type::Received);
    }
}

bool ProfileService::HaveDailyRewardAvailable() const
{
    return std::ranges::count(_profile.DailyRewardPool, Type::Available, &State::Type) > 0;
}

const State* ProfileService::GetDailyRewardStateById(std::string_view id) const
{
    const auto found = std::ranges::find(_profile.DailyRewardPool, id, &State::ID);
    return found == _profile.DailyRewardPool.end() ? nullptr : &*found;
}

} // namespace data
