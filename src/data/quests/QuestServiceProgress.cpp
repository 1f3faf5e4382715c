/*
 * Adds reported game actions to the quests the player holds and queues a notice for each one
 * completed. A report is matched against the quest tables and goes through updateProgressQuest,
 * which hands multi-game amounts straight to the profile but gathers one-game totals in
 * _progressOneGameQuest until they reach the target. That map is also what a run's snapshot saves
 * and restores. Targets depend on the quest level in the profile, so targetOf looks them up afresh
 * and may find none.
 */
#include "data/quests/QuestService.h"

#include "data/profile/ProfileService.h"
#include "engine/core/Log.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/events/EventObsever.h"
#include "platform/Preferences.h"

namespace data {

namespace {

namespace Keys = C::PlayerPrefKeys;
using platform::Preferences;
using ActiveQuest = ProfileData::QuestProgressData;

// The condition is compared even when haveCondition is false, so a caller must then pass the same
// value that the row holds.
bool asksFor(const QuestData& quest, ActionType action, TargetType target, bool haveCondition, ConditionType condition)
{
    return quest.ActionType == action && quest.TargetType == target && quest.HaveCondition == haveCondition &&
           quest.ConditionType == condition;
}

} // namespace

// One report can advance several quests, since each matching row is tried; updateProgressQuest
// drops those the player does not hold.
void QuestService::TrackingQuestProgress(ActionType action, TargetType target, bool haveCondition,
                                         ConditionType condition, int value)
{
    for (const QuestData& quest : _allQuestInGame) {
        if (asksFor(quest, action, target, haveCondition, condition)) {
            updateProgressQuest(quest, value);
        }
    }
}

void QuestService::TrackingQuestProgress(std::string_view questID, ActionType action, TargetType target,
                                         bool haveCondition, ConditionType condition, int value)
{
    const QuestData* quest = GetQuestDataByID(questID);
    if (quest && asksFor(*quest, action, target, haveCondition, condition)) {
        updateProgressQuest(*quest, value);
    }
}

bool QuestService::HaveQuestReadyClaimed() const
{
    return std::ranges::any_of(G::ProfileService().ListProgressQuest(), [this](const ActiveQuest& active) {
        const QuestData* quest = GetQuestDataByID(active.ID);
        const std::optional<int> target = quest ? targetOf(*quest) : std::nullopt;
        return target && !active.HaveClaimed && active.ProgressScore >= *target;
    });
}

int QuestService::GetProgressQuestOneGameByID(std::string_view id) const
{
    // -1 marks a quest with no entry in this run, as distinct from one that stands at 0.
    const auto found = _progressOneGameQuest.find(id);
    return found == _progressOneGameQuest.end() ? -1 : found->second;
}

void QuestService::ResetProgressQuestOneGameByID(std::string_view id)
{
    if (const auto found = _progressOneGameQuest.find(id); found != _progressOneGameQuest.end()) {
        found->second = 0;
    }
}

std::optional<std::vector<GameData::ProgressQuest>> QuestService::SaveProgressOneGameToGameData() const
{
    if (_progressOneGameQuest.empty()) {
        return std::nullopt;
    }
    std::vector<GameData::ProgressQuest> list;
    for (const auto& [id, score] : _progressOneGameQuest) {
        list.push_back({.ID = id, .score = score});
    }
    // The survive rows of the resumed run follow this order.
    std::ranges::stable_sort(list, {}, [](const GameData::ProgressQuest& entry) { return QuestTierOf(entry.ID); });
    return list;
}

std::vector<SurviveQuestTime>
QuestService::LoadProgressOneGameFromGameData(const std::optional<std::vector<GameData::ProgressQuest>>& list)
{
    std::vector<SurviveQuestTime> times;
    if (!list) {
        return times;
    }
    for (const GameData::ProgressQuest& entry : *list) {
        if (!GetQuestDataByID(entry.ID)) {
            engine::Log::Warning("[QuestService] The run's progress of the quest \"{}\", of no row of the tables, is "
                                 "left out",
                                 entry.ID);
            continue;
        }
        // A restored score replaces the one in the map and is not added to it; entries that the
        // list lacks stay as they are.
        _progressOneGameQuest[entry.ID] = entry.score;
        const std::optional<int> target =
            IsSurviveQuest(entry.ID) ? targetOf(*GetQuestDataByID(entry.ID)) : std::nullopt;
        if (target) {
            // What is still to go: a target of 60 with a saved score of 45 leaves 15.
            times.push_back({entry.ID, static_cast<double>(*target) - entry.score});
        }
    }
    return times;
}

std::vector<SurviveQuestTime> QuestService::GetListQuestIDHaveSurviveType() const
{
    std::vector<SurviveQuestTime> times;
    for (const ActiveQuest& active : G::ProfileService().ListProgressQuest()) {
        if (!IsSurviveQuest(active.ID) || active.ProgressScore != 0) {
            continue;
        }
        // The dereference relies on IsSurviveQuest being true only for ids that have a row in the
        // tables.
        if (const std::optional<int> target = targetOf(*GetQuestDataByID(active.ID))) {
            times.push_back({active.ID, static_cast<double>(*target)});
        }
    }
    return times;
}

std::vector<std::string> QuestService::GetQuestSurviveInProfileByConditionType(ConditionType condition) const
{
    std::vector<std::string> ids = G::ProfileService().GetAllQuestID();
    std::erase_if(ids, [&](const std::string& id) {
        return !IsSurviveQuest(id) || GetQuestDataByID(id)->ConditionType != condition;
    });
    return ids;
}

void QuestService::updateProgressQuest(const QuestData& quest, int value)
{
    ProfileService& profile = G::ProfileService();
    const ActiveQuest* active = profile.GetProgressQuestDataByID(quest.ID);
    if (!active || active->HaveClaimed) {
        return;
    }
    const std::optional<int> target = targetOf(quest);
    // Stopping here once the target is reached keeps a finished quest from queueing its notice
    // again.
    if (!target || active->ProgressScore >= *target) {
        return;
    }

    // With a target of 10 and a one-game total of 9, a report of 2 makes 11, and the profile gets
    // all 11, having been sent none of it before.
    if (quest.QuestType != QuestType::OneGame) {
        profile.UpdateQuestProgress(quest.ID, value);
    } else if (const int total = _progressOneGameQuest[quest.ID] += value; total >= *target) {
        // The profile learns of a one-game quest only when it is complete. Passing the target counts as well as
        // meeting it: a bomb that takes two at once must not cost the player the quest for the rest of the run.
        profile.UpdateQuestProgress(quest.ID, total);
    }
    // This needs active to point at the profile's own entry, so that it shows the score after the
    // update. A one-game quest still short of its target has changed nothing there and ends here.
    if (active->ProgressScore < *target) {
        return;
    }

    Preferences::DeleteKey(Keys::NewQuest + quest.ID);
    if (Preferences::GetInt(Keys::FirstQuestComplete) == 0) {
        Preferences::SetInt(Keys::FirstQuestComplete, 1);
    }
    _waitingNotices.push_back(quest.Describe(*target));
    showNextNotice();
}

// The level is an index into TargetScore: with three scores, levels 0 to 2 have a target, while a
// negative or higher level gives nullopt and callers pass the quest over.
std::optional<int> QuestService::targetOf(const QuestData& quest) const
{
    const int level = G::ProfileService().GetLevelQuestByID(quest.ID);
    if (level < 0 || level >= std::ssize(quest.TargetScore)) {
        return std::nullopt;
    }
    return quest.TargetScore[static_cast<std::size_t>(level)];
}

// Shows one notice at a time; while ShowNotice is unset they wait in the queue. OnHidden must
// clear the flag before it calls back here, or the check below would stop the next one.
void QuestService::showNextNotice()
{
    if (_isNoticeShowing || _waitingNotices.empty() || !ShowNotice) {
        return;
    }
    const QuestNotice notice{
        .Description = std::move(_waitingNotices.front()),
        .OnShown = [] { foundation::EventObsever::BroadcastEvent<foundation::GameEvent::GE_UPDATE_ICON>("gift"); },
        .OnHidden =
            [this] {
                _isNoticeShowing = false;
                showNextNotice();
            },
    };
    // The queue and the flag are settled before ShowNotice runs, so a notice that hides within
    // that call already finds the next one in front.
    _waitingNotices.pop_front();
    _isNoticeShowing = true;
    ShowNotice(notice);
}

} // namespace data
