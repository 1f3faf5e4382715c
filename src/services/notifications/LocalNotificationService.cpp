/*
 * Schedules reminders when the app is left and withdraws them when it returns, with
 * `NotificationHelper` passing on the pause events. Ids run from 0 in each setup, and their count
 * is kept in the preferences, which is all that a cancellation has to go by. A cancellation must
 * therefore come before the next setup overwrites the count. Plugin calls go through `callPlugin`,
 * which logs exceptions and carries on.
 */
#include "services/notifications/LocalNotificationService.h"

#include "data/profile/ProfileService.h"
#include "data/quests/QuestService.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"
#include "foundation/utils/RandomHelper.h"
#include "platform/Preferences.h"
#include "platform/notifications/INotificationPlugin.h"

namespace services {

using engine::DateTime;
using platform::INotificationPlugin;
using platform::Preferences;

namespace {

constexpr const char* TotalKey = "total_notification";
constexpr const char* Title = "Hestral";

namespace NoticficationContent {
constexpr const char* ClaimQuest = "Quest reward(s) ready, claim now!";
constexpr const char* NewQuest = "New Quest(s) ready, fight now!";
constexpr const char* FullStamina = "Stamina is full, fight now!";
constexpr const char* DailyRewardReady = "Your daily reward is ready, claim now!";
} // namespace NoticficationContent

/// From 1 for Sunday.
int weekdayOf(DateTime time)
{
    // The result is compared with the table's weekdays and also handed to the plugin, so all three
    // must count alike: Sunday is 1 and Saturday 7.
    return static_cast<int>(time.DayOfWeek()) + 1;
}

// Quest state is looked up only for today's weekday; other days get the daily reward text. For
// today, a reward to claim comes before a new quest, and both come before the row's own texts, of
// which one is drawn at random.
std::string contentFor(const data::LocalNotification& row, int day)
{
    if (day != weekdayOf(DateTime::Now())) {
        return NoticficationContent::DailyRewardReady;
    }
    if (G::QuestService().HaveQuestReadyClaimed()) {
        return NoticficationContent::ClaimQuest;
    }
    if (G::QuestService().HaveNewQuestBeforeThisTime(row.Hour, row.Minute, day)) {
        return NoticficationContent::NewQuest;
    }
    return row.Contents.empty() ? NoticficationContent::DailyRewardReady
                                : foundation::RandomHelper::Choice(row.Contents);
}

void callPlugin(std::string_view method, const std::function<void(INotificationPlugin&)>& call)
{
    // Fetching the plugin is inside the `try` as well, so its failure too costs only this one
    // call.
    try {
        call(INotificationPlugin::Instance());
    } catch (const std::exception& error) {
        engine::Log::Warning("notification: {} error: {}", method, error.what());
    }
}

} // namespace

engine::Task<> LocalNotificationService::Initialize(std::vector<data::LocalNotification> rows)
{
    _localNotificationData = std::move(rows);
    _isInited = true;
    co_await engine::EndOfFrame();
}

void LocalNotificationService::SetupAllNotifications()
{
    if (!_isInited) {
        return;
    }
    callPlugin("removeAllBadges", &INotificationPlugin::RemoveAllBadges);
    // The next cancellation covers every id that was tried, whichever calls failed.
    int nextId = 0;
    const auto schedule = [&](std::string content, int weekday, int hour, int minute) {
        const platform::Notification notification{nextId++, Title, std::move(content), weekday, hour, minute};
        callPlugin("SetNotification", [&](INotificationPlugin& plugin) { plugin.SetNotification(notification); });
    };
    for (const data::LocalNotification& row : _localNotificationData) {
        for (const int day : row.DaysOfWeek) {
            schedule(contentFor(row, day), day, row.Hour, row.Minute);
        }
    }
    // Zero or less leaves nothing to announce.
    if (const double seconds = G::ProfileService().GetTimeFullStamina(); seconds > 0.0) {
        const DateTime full = DateTime::Now().AddSeconds(seconds);
        // The weekday is taken from the moment of filling, not from today: Saturday 23:30 plus
        // 3600 seconds gives weekday 1 at 0:30.
        schedule(NoticficationContent::FullStamina, weekdayOf(full), full.Hour(), full.Minute());
    }
    // Rows with three and two weekdays plus the stamina notice use ids 0 to 5 and store 6.
    Preferences::SetInt(TotalKey, nextId);
}

void LocalNotificationService::CancelAllNotifications()
{
    // The stored count comes from a file that the player can edit.
    constexpr int MostNotifications = 1000;
    // Before initialization nothing is cancelled, and a negative stored count also leaves the loop
    // idle.
    const int total = _isInited ? std::min(Preferences::GetInt(TotalKey), MostNotifications) : 0;
    for (int id = 0; id < total; ++id) {
        callPlugin("CancelPendingNotification",
                   [id](INotificationPlugin& plugin) { plugin.CancelPendingNotification(id); });
    }
}

void NotificationHelper::OnCreate()
{
    // The helper must survive scene changes to go on hearing of pauses.
    GetObject().KeepAcrossLoads();
}

void NotificationHelper::OnAppPause(bool paused)
{
    // Needed on a pause too: if six were scheduled before and four are now, the new count of 4
    // would leave ids 4 and 5 out of reach.
    G::LocalNotificationService().CancelAllNotifications();
    if (paused) {
        G::LocalNotificationService().SetupAllNotifications();
    }
}

} // namespace services
