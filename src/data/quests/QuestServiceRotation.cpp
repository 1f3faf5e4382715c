/*
 * Replaces finished or skipped quests with others of the same tier after a wait. The profile keeps
 * the time at which each successor is due; CountdownQuest turns it into seconds in _countdowns,
 * one entry a tier, and Update runs these down and calls CreateNewQuest at the end. A successor
 * comes from the startup package if that has one, else at random from the tier's quests not yet
 * drawn.
 */
#include "data/quests/QuestService.h"

#include "data/profile/ProfileService.h"
#include "engine/core/Time.h"
#include "foundation/G.h"
#include "foundation/utils/RandomHelper.h"
#include "foundation/utils/StoredTime.h"

namespace data {

namespace {

using engine::DateTime;
using engine::Weekday;
using ActiveQuest = ProfileData::QuestProgressData;

/// In the notifications' numbering of the days.
constexpr int Monday = 2;
constexpr int Friday = 6;

bool isTier(QuestTier tier)
{
    return std::ranges::count(AllQuestTiers, tier) > 0;
}

// Any tier but Easy and Medium gets the hard list, so callers check isTier first. The reference
// lets them add to the list or clear it in place.
std::vector<std::string>& drawnIds(QuestTier tier)
{
    ProfileService& profile = G::ProfileService();
    if (tier == QuestTier::Easy) {
        return profile.QuestEasyDone();
    }
    return tier == QuestTier::Medium ? profile.QuestMediumDone() : profile.QuestHardDone();
}

} // namespace

void QuestService::InstanceFirstQuestList()
{
    ProfileService& profile = G::ProfileService();
    if (!profile.ListProgressQuest().empty()) {
        return;
    }
    for (const QuestTier tier : AllQuestTiers) {
        if (const std::string id = profile.GetQuestIDInStartupPackageByDifficult(tier); !id.empty()) {
            profile.UpdateNewQuest(id, "");
            // CountdownQuest and CreateNewQuest later go by this stored tier, not by the id.
            profile.SetDifficultQuestByID(id, tier);
        }
    }
}

void QuestService::ClaimQuest(const std::string& id)
{
    restartExhaustedTier(QuestTierOf(id));
    // The profile is told first, because CountdownQuest reads the claims and due times back from
    // it.
    G::ProfileService().CountdownNextQuest(id, false);
    CountdownQuest();
}

void QuestService::SkipQuest(const std::string& id)
{
    restartExhaustedTier(QuestTierOf(id));
    G::ProfileService().CountdownNextQuest(id, true);
}

void QuestService::CountdownQuest()
{
    const DateTime now = DateTime::Now();
    // A copy: a successor may be appended to the list.
    const std::vector<ActiveQuest> quests = G::ProfileService().ListProgressQuest();
    for (const ActiveQuest& quest : quests) {
        if (!quest.HaveClaimed || !isTier(quest.Difficult)) {
            continue;
        }
        const DateTime target = foundation::StoredTime::Seen(quest.TargetTime, now);
        // A due time that has already passed brings the successor at once; one that is 90 minutes
        // off starts a countdown of 5400 seconds.
        if (target <= now) {
            CreateNewQuest(quest.ID);
        } else {
            _countdowns[quest.Difficult] = (target - now).TotalSeconds();
        }
    }
}

std::string QuestService::CreateNewQuest(const std::string& oldID)
{
    ProfileService& profile = G::ProfileService();
    const QuestTier tier = profile.GetDifficultQuestByID(oldID);
    // The countdown stands still while the app is paused. Left running, it would replace the successor as well.
    _countdowns.erase(tier);

    std::string newID = drawSuccessor(tier);
    // When nothing could be drawn, the old quest keeps its place and the caller gets the empty id.
    if (!newID.empty()) {
        profile.UpdateNewQuest(newID, oldID);
    }
    return newID;
}

double QuestService::GetCurrentCountDownValueByID(std::string_view id) const
{
    const auto countdown = _countdowns.find(G::ProfileService().GetDifficultQuestByID(id));
    // Update can take the last step below zero and removes the entry only on its next call, hence
    // the lower bound.
    return countdown == _countdowns.end() ? 0.0 : std::max(countdown->second, 0.0);
}

bool QuestService::HaveNewQuestBeforeThisTime(int hour, int minute, int dayOfWeek) const
{
    const DateTime now = DateTime::Now();
    // Days 2 to 6 are weekdays, so 1 and 7 both ask for the weekend.
    const bool asksForWeekend = dayOfWeek < Monday || dayOfWeek > Friday;
    const bool isWeekend = now.DayOfWeek() == Weekday::Saturday || now.DayOfWeek() == Weekday::Sunday;
    // The next time the clock shows hour and minute: at 20:00, a request for 19:00 means tomorrow.
    DateTime moment = now.Date().AddHours(hour).AddMinutes(minute);
    if (moment < now) {
        moment = moment.AddDays(1);
    } else if (asksForWeekend && !isWeekend) {
        return true;
    }
    return std::ranges::any_of(G::ProfileService().ListProgressQuest(), [&](const ActiveQuest& quest) {
        return quest.HaveClaimed && foundation::StoredTime::Seen(quest.TargetTime, now) < moment;
    });
}

void QuestService::Update()
{
    for (std::size_t position = 0; position < AllQuestTiers.size(); ++position) {
        const auto countdown = _countdowns.find(AllQuestTiers[position]);
        if (countdown == _countdowns.end()) {
            continue;
        }
        if (countdown->second > 0.0) {
            countdown->second -= engine::Time::RealDelta();
            continue;
        }
        // Erased even if no quest stands at this position; otherwise the spent entry would come up
        // again on each call.
        _countdowns.erase(countdown);
        // The tier's position doubles as the index of its quest, so the profile must list the
        // quests in the order of AllQuestTiers.
        if (const std::vector<std::string> ids = G::ProfileService().GetAllQuestID(); position < ids.size()) {
            CreateNewQuest(ids[position]);
        }
    }
}

std::vector<QuestData> QuestService::undrawnQuests(QuestTier tier) const
{
    std::vector<QuestData> quests;
    std::ranges::copy_if(_allQuestInGame, std::back_inserter(quests), [tier](const QuestData& quest) {
        return QuestTierOf(quest.ID) == tier && std::ranges::count(drawnIds(tier), quest.ID) == 0;
    });
    return quests;
}

void QuestService::restartExhaustedTier(QuestTier tier)
{
    if (isTier(tier) && undrawnQuests(tier).empty()) {
        drawnIds(tier).clear();
    }
}

std::string QuestService::drawSuccessor(QuestTier tier)
{
    std::string id = G::ProfileService().GetQuestIDInStartupPackageByDifficult(tier);
    return id.empty() ? drawRandomQuest(tier) : id;
}

std::string QuestService::drawRandomQuest(QuestTier tier)
{
    if (!isTier(tier)) {
        return {};
    }
    // After this, the selection below is empty only if the tables hold no quest of the tier.
    restartExhaustedTier(tier);
    const std::vector<QuestData> quests = undrawnQuests(tier);
    if (quests.empty()) {
        return {};
    }
    // Noting the id as drawn keeps it from being chosen again until the tier is exhausted and its
    // list cleared.
    return drawnIds(tier).emplace_back(foundation::RandomHelper::Choice(quests).ID);
}

} // namespace data
