// The analytics manager's books on days, sessions and games, and the milestone events that follow from them.

#include "services/sdk/analytics/AnalyticsManager.h"

#include "foundation/utils/StoredTime.h"
#include "foundation/utils/StringHelper.h"
#include "platform/Preferences.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace services::sdk {

using engine::DateTime;
using platform::Preferences;

namespace {

// These names are the keys of data already stored on players' devices. Renaming one starts its
// count or date afresh, and a new first-open date would also restart the retention days.
constexpr const char* FirstOpenKey = "FIRST_OPEN_DATE_TRACKER";
constexpr const char* LastOpenDateKey = "LAST_OPEN_DATE";
constexpr const char* BackgroundTimeKey = "ENTER_BACKGROUND_START_TIME";
constexpr const char* SessionCountKey = "SESSION_COUNT";
constexpr const char* MatchCountKey = "MATCH_COUNT";
constexpr const char* DayMatchCountKey = "DAY_MATCH_COUNT";
constexpr const char* InterstitialCountKey = "VIEW_INTERSTITIAL_COUNT";
constexpr const char* BannersTodayKey = "SHOW_BANNER_NUMBER_TODAY";
constexpr const char* InterstitialsTodayKey = "SHOW_INTERSTITIAL_NUMBER_TODAY";
constexpr const char* RewardedTodayKey = "SHOW_REWARDED_NUMBER_TODAY";

constexpr std::array RetentionDays = {1, 3, 7, 14, 21, 28, 30};
constexpr int LoyalSession = 3;
constexpr std::array MilestoneSessions = {10, 15, 20};

// Reached when the view with exactly this number happens no more than `withinDays` days after the
// first open.
struct ViewMilestone {
    int views = 0;
    int withinDays = 0;
};
constexpr std::array<ViewMilestone, 3> ViewMilestones = {{{30, 3}, {50, 7}, {75, 14}}};

// A text that is not a whole number gives 0 seconds, which is 1 January 1970. A time that was
// never stored therefore reads as very long ago.
DateTime storedTime(const char* key)
{
    const auto seconds = foundation::StringHelper::TryParse<std::int64_t>(Preferences::GetString(key));
    return DateTime::FromUnixSeconds(seconds.value_or(0));
}

// The time is kept as text in whole seconds since 1970, the form that `storedTime` parses.
void storeNow(const char* key)
{
    Preferences::SetString(key, std::to_string(DateTime::UnixNow()));
    Preferences::Save();
}

// Returns the new count, so a caller can compare it with a milestone without reading it again. As
// each call adds exactly one, no milestone number is skipped.
int countUp(const char* key)
{
    const int count = Preferences::GetCount(key) + 1;
    Preferences::SetInt(key, count);
    Preferences::Save();
    return count;
}

} // namespace

int AnalyticsManager::MatchCount() const
{
    return Preferences::GetInt(MatchCountKey);
}

int AnalyticsManager::DayMatchCount() const
{
    return Preferences::GetInt(DayMatchCountKey);
}

int AnalyticsManager::SessionCount() const
{
    return Preferences::GetInt(SessionCountKey);
}

int AnalyticsManager::InterstitialAdViewCount() const
{
    return Preferences::GetInt(InterstitialCountKey);
}

// Both counts rise for each finished game, but only the lifetime one decides about events.
// `checkToUpdateNewDateData` sets the daily one back to 0.
void AnalyticsManager::LogFinishedGameCount()
{
    countUp(DayMatchCountKey);
    const int games = countUp(MatchCountKey);
    // A first game finished 1.5 days after the first open matches none of the branches and sends
    // nothing.
    if (games == 1 && daysSinceFirstOpen() <= 1.0) {
        TrackUAEvent("finish_1st_game_d1");
    } else if (games == 2) {
        TrackUAEvent("finish_2nd_game");
    } else if (games == 3) {
        TrackEvent("finish_3rd_game", true);
    } else if (games == 5 || games == 10) {
        TrackEvent(fmt::format("finish_{}th_games", games), true);
    }
}

void AnalyticsManager::LogTutorialFinished()
{
    TrackUAEvent("finish_tutorial");
}

void AnalyticsManager::LogViewInterstitialAd()
{
    const int count = countUp(InterstitialCountKey);
    for (const auto [views, withinDays] : ViewMilestones) {
        // The count must be equal, not just large enough, so each milestone has a single chance.
        // The 30th view after 2.5 days sends "view_30_inters_in_3_days"; after 3.2 days it sends
        // nothing, and the 31st does not make up for it.
        if (count == views && daysSinceFirstOpen() <= withinDays) {
            TrackUAEvent(fmt::format("view_{}_inters_in_{}_days", views, withinDays));
        }
    }
}

void AnalyticsManager::SaveEnterBackgroundStartTime()
{
    storeNow(BackgroundTimeKey);
}

// The date is written only once and then read back, so a first run and a later one fill
// `_firstOpenDate` in the same way. The retention and milestone methods depend on that member, so
// this has to run before them.
void AnalyticsManager::logFirstOpenDate()
{
    if (Preferences::GetString(FirstOpenKey).empty()) {
        storeNow(FirstOpenKey);
    }
    _firstOpenDate = storedTime(FirstOpenKey);
}

void AnalyticsManager::logUserRetained()
{
    // Counts calendar days in UTC, not spans of 24 hours. A first open at 23:50 and a return at
    // 00:10 make day 1 after twenty minutes, while `daysSinceFirstOpen` gives about 0.014.
    _retainedDays = (DateTime::UtcNow().Date() - _firstOpenDate.Date()).Days();
    _playerInfo.RetainedDays = _retainedDays;
    if (std::ranges::count(RetentionDays, _retainedDays) == 0) {
        return;
    }
    const std::string event = fmt::format("retained_user_day_{}", _retainedDays);
    // The event's own name is the key of its flag, so opening the game several times on day 7
    // reports "retained_user_day_7" once. The flag is saved before the event is tracked.
    if (Preferences::GetInt(event) == 0) {
        Preferences::SetInt(event, 1);
        Preferences::Save();
        TrackUAEvent(event);
    }
}

// Coming back before the time-out has passed continues the old session: nothing is counted and no
// user properties are checked. `SaveEnterBackgroundStartTime` supplies the time from which the
// pause is measured.
void AnalyticsManager::logSession()
{
    const DateTime now = DateTime::UtcNow();
    if ((now - foundation::StoredTime::Seen(storedTime(BackgroundTimeKey), now)).TotalSeconds() <
        _durationSessionTimeout) {
        return;
    }
    logSessionEvents(countUp(SessionCountKey));
    startReportingUserProperties();
}

void AnalyticsManager::logSessionEvents(int session)
{
    if (session == 2) {
        // The day of the first open is day 0, and "by day 1" lasts until that day has passed in full.
        for (const int day : {1, 2}) {
            // A second session after half a day sends both the d1 and the d2 event, after 1.5 days
            // only d2, and after two full days neither.
            if (daysSinceFirstOpen() < day + 1) {
                TrackUAEvent(fmt::format("open_2nd_session_d{}", day));
            }
        }
    } else if (session == LoyalSession) {
        for (IAnalyticsAgent* agent : agents(Audience::All)) {
            agent->LogLoyalUser();
        }
    } else if (std::ranges::count(MilestoneSessions, session) > 0) {
        TrackEvent(fmt::format("start_{}th_session", session), true);
    }
}

void AnalyticsManager::checkToUpdateNewDateData()
{
    const DateTime now = DateTime::Now();
    // The day is taken from the local clock, unlike the retention days, which use UTC. 5 March
    // 2024 becomes "5032024"; since month and year always fill the last six digits, two dates
    // cannot give the same text.
    const std::string today = std::to_string(now.Day()) + now.ToString("MMyyyy");
    // Any other date, even an earlier one after the clock was set back, starts a new day. On the
    // same day the members keep their values.
    if (today == Preferences::GetString(LastOpenDateKey)) {
        return;
    }
    Preferences::SetString(LastOpenDateKey, today);
    for (const char* key : {BannersTodayKey, InterstitialsTodayKey, RewardedTodayKey, DayMatchCountKey}) {
        Preferences::SetInt(key, 0);
    }
    Preferences::Save();
    // The members are copies of the stored numbers, so they must be read again after the reset or
    // they would go on from yesterday's.
    readAdNumbers();
}

void AnalyticsManager::readAdNumbers()
{
    _bannerAdViewNumberToday = Preferences::GetCount(BannersTodayKey);
    _interstitialAdViewNumberToday = Preferences::GetCount(InterstitialsTodayKey);
    _rewardedAdViewNumberToday = Preferences::GetCount(RewardedTodayKey);
}

// Fractions count here: 36 hours after the first open give 1.5. The milestone limits are compared
// with this value.
double AnalyticsManager::daysSinceFirstOpen() const
{
    return (DateTime::UtcNow() - _firstOpenDate).TotalDays();
}

} // namespace services::sdk
