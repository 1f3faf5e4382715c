/*
 * Runs the player's active quests: their progress, waiting times, levels and replacement. Claiming
 * or skipping a quest goes through CountdownNextQuest(), which starts a wait, and UpdateNewQuest()
 * puts the successor in place. Each quest takes its level from a counter kept per tier, and those
 * counters are bounded by the number of unlocked block kinds. Simple getters return a neutral
 * value for an unknown id, while those built on activeQuest() throw.
 */
#include "data/profile/ProfileService.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "foundation/C.h"
#include "foundation/events/EventObsever.h"
#include "foundation/utils/StoredTime.h"
#include "platform/Preferences.h"

#include <fmt/core.h>

namespace data {

namespace {

using engine::DateTime;
using foundation::EventObsever;
using foundation::GameEvent;
using Quest = ProfileData::QuestProgressData;

/// Successive claims go round these waits, and so do successive skips.
constexpr std::array SuccessorWaits{C::GameConfig::FirstCountdown, C::GameConfig::SecondCountdown,
                                    C::GameConfig::ThirdCountdown};

// Returns a pointer into the list itself, so edits reach the profile. Adding a quest to the list
// can invalidate it.
Quest* findQuest(ProfileData& profile, std::string_view id)
{
    const auto found = std::ranges::find(profile.ListProgressQuest, id, &Quest::ID);
    return found == profile.ListProgressQuest.end() ? nullptr : &*found;
}

// Null stands for a tier that has no starter list.
std::vector<std::string>* starterQuests(StartupQuestPackage& package, QuestTier tier)
{
    switch (tier) {
    case QuestTier::Easy:
        return &package.QuestEasy;
    case QuestTier::Medium:
        return &package.QuestMedium;
    case QuestTier::Hard:
        return &package.QuestHard;
    default:
        return nullptr;
    }
}

} // namespace

std::vector<std::string> ProfileService::GetAllQuestID() const
{
    std::vector<std::string> ids;
    for (const Quest& quest : _profile.ListProgressQuest) {
        ids.push_back(quest.ID);
    }
    return ids;
}

const Quest* ProfileService::GetProgressQuestDataByID(std::string_view id) const
{
    return findQuest(_profile, id);
}

QuestTier ProfileService::GetDifficultQuestByID(std::string_view id) const
{
    const Quest* quest = findQuest(_profile, id);
    return quest ? quest->Difficult : QuestTier::None;
}

int ProfileService::GetProgressScoreByID(std::string_view id) const
{
    const Quest* quest = findQuest(_profile, id);
    return quest ? quest->ProgressScore : 0;
}

int ProfileService::GetLevelQuestByID(std::string_view id) const
{
    const Quest* quest = findQuest(_profile, id);
    return quest ? quest->LevelQuest : 0;
}

bool ProfileService::IsClaimedQuestByID(std::string_view id) const
{
    const Quest* quest = findQuest(_profile, id);
    return quest && quest->HaveClaimed;
}

// Throws for an unknown id, since no time could stand for "no such quest".
DateTime ProfileService::GetTargetTimeQuestByID(std::string_view id) const
{
    return activeQuest(id).TargetTime;
}

int ProfileService::GetDayToCompleteQuest(std::string_view id) const
{
    const DateTime now = DateTime::Now();
    // The result is at least 1, so a quest finished on the day it began counts as one day.
    return std::max((now - foundation::StoredTime::Seen(activeQuest(id).StartQuestTime, now)).Days(), 1);
}

int ProfileService::GetGameToCompleteQuest(std::string_view id) const
{
    return std::max(activeQuest(id).NumberGameToCompleteQuest, 1);
}

void ProfileService::UpdateQuestProgress(std::string_view id, int bonusScore)
{
    if (Quest* quest = findQuest(_profile, id)) {
        store(quest->ProgressScore, quest->ProgressScore + bonusScore);
    }
}

void ProfileService::SetDifficultQuestByID(std::string_view id, QuestTier tier)
{
    if (Quest* quest = findQuest(_profile, id)) {
        store(quest->Difficult, tier);
    }
}

void ProfileService::SetNumberGameToCompleteQuest()
{
    // Counts the game for every quest in the list, including those already claimed.
    for (Quest& quest : _profile.ListProgressQuest) {
        ++quest.NumberGameToCompleteQuest;
    }
}

void ProfileService::CountdownNextQuest(std::string_view id, bool isSkip)
{
    Quest* quest = findQuest(_profile, id);
    if (!quest) {
        // Leaves before the counter moves, so an unknown id does not use up a wait.
        return;
    }
    int& counter = isSkip ? _profile.TimeSkipQuest : _profile.TimeClaimQuest;
    // The counter stays between 1 and 3: from 0 it goes 1, 2, 3 and then back to 1. A stored value
    // outside the range also restarts at 1, which keeps the index below valid.
    counter = counter >= 0 && counter < std::ssize(SuccessorWaits) ? counter + 1 : 1;
    // A skipped quest is marked as claimed too; only the counter tells the two cases apart.
    quest->HaveClaimed = true;
    store(quest->TargetTime, DateTime::Now().AddSeconds(SuccessorWaits[counter - 1]));
}

void ProfileService::UpdateNewQuest(std::string newID, std::string oldID)
{
    platform::Preferences::SetInt(C::PlayerPrefKeys::NewQuest, 1);
    platform::Preferences::SetInt(C::PlayerPrefKeys::NewQuest + newID, 1);
    // Must run before the level is read and while the old quest is still listed. If both quests
    // share a tier, the new one then starts at the raised level.
    UpdateLeveQuestByID(oldID);
    const int* levelOfTier = tierLevel(QuestTierOf(newID));
    const int level = levelOfTier ? *levelOfTier : 0;

    // While there are fewer quests than tiers, the new one is appended whatever oldID says, and no
    // event is sent. After that it takes the place of the old quest, and nothing is replaced if
    // oldID is not in the list.
    if (_profile.ListProgressQuest.size() < AllQuestTiers.size()) {
        _profile.ListProgressQuest.emplace_back().UpdateNewQuest(newID, level);
        save();
    } else if (Quest* quest = findQuest(_profile, oldID)) {
        quest->UpdateNewQuest(newID, level);
        save();
        // The ids are moved from only here, after their last other use.
        EventObsever::BroadcastEvent<GameEvent::GE_UPDATE_NEW_QUEST>(
            foundation::QuestReplacement{.OldID = std::move(oldID), .NewID = std::move(newID)});
        EventObsever::BroadcastEvent<GameEvent::GE_UPDATE_ICON>("questavailabe");
    }
}

void ProfileService::UpdateLeveQuestByID(std::string_view id)
{
    const Quest* quest = findQuest(_profile, id);
    int* level = tierLevel(QuestTierOf(id));
    // Only a quest at the tier's present level raises it, so finishing one from a lower level has
    // no effect. With 4 kinds unlocked, level 2 becomes 3 and then stays there.
    if (quest && level && quest->LevelQuest == *level && *level < BlockTypeUnlocked() - 1) {
        store(*level, *level + 1);
    }
}

void ProfileService::CreateStartupQuestPackage(StartupQuestPackage package)
{
    _profile.StartupQuestPool = std::move(package);
    save();
}

// Hands out each starter entry once, from the front of the list. The result is an empty string if
// there is no package, no list for the tier or nothing left in it.
std::string ProfileService::GetQuestIDInStartupPackageByDifficult(QuestTier tier)
{
    std::vector<std::string>* ids =
        _profile.StartupQuestPool ? starterQuests(*_profile.StartupQuestPool, tier) : nullptr;
    if (!ids || ids->empty()) {
        return {};
    }
    // The text is moved out before erase() destroys the element that held it.
    std::string id = std::move(ids->front());
    ids->erase(ids->begin());
    save();
    return id;
}

// The limit comes from BlockTypeUnlocked(), so keepUnlockedKindsInRange() has to run first;
// otherwise an excessive count would let excessive levels through.
void ProfileService::keepQuestLevelsInRange()
{
    // A tier's level climbs only while it is below this, and every quest gets the level of its tier.
    const int highest = std::max(BlockTypeUnlocked() - 1, 0);
    const auto keep = [highest](std::string_view what, int& level) {
        if (const int reachable = std::clamp(level, 0, highest); reachable != level) {
            engine::Log::Warning("[ProfileService] {} quest level {} is out of reach; it becomes {}", what, level,
                                 reachable);
            level = reachable;
        }
    };
    keep("The easy", _profile.CurrentEasyQuestLevel);
    keep("The medium", _profile.CurrentMediumQuestLevel);
    keep("The hard", _profile.CurrentHardQuestLevel);
    for (Quest& quest : _profile.ListProgressQuest) {
        keep(quest.ID, quest.LevelQuest);
    }
}

const Quest& ProfileService::activeQuest(std::string_view id) const
{
    const Quest* quest = findQuest(_profile, id);
    if (!quest) {
        throw engine::InvalidOperation(fmt::format("The quest \"{}\" is not active", id));
    }
    return *quest;
}

// Returns the address of the profile's own counter, so UpdateLeveQuestByID() can raise it in
// place. Callers must handle null for other tiers, such as the None that an unknown quest may
// yield.
int* ProfileService::tierLevel(QuestTier tier)
{
    switch (tier) {
    case QuestTier::Easy:
        return &_profile.CurrentEasyQuestLevel;
    case QuestTier::Medium:
        return &_profile.CurrentMediumQuestLevel;
    case QuestTier::Hard:
        return &_profile.CurrentHardQuestLevel;
    default:
        return nullptr;
    }
}

} // namespace data
