/*
 * Turns calls about sessions, runs, tutorials and screens into named events and sends them through
 * one shared helper. `Init` chooses the sinks, subscribes to opened screens and opens the helper,
 * so it must come before the first event. Flags, dates and the active play total live in the
 * preferences and outlast a launch; the first-session answer and the origin of the quest screen
 * are held in memory and don't.
 */
#include "services/tracking/TrackingManager.h"

#include "data/profile/ProfileService.h"
#include "engine/core/Math.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/Controller.h"
#include "foundation/screens/ControllerSupporter.h"
#include "foundation/utils/StringHelper.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "services/tracking/INamedScreen.h"
#include "services/tracking/Sinks.h"
#include "services/tracking/TrackingHelper.h"

namespace services {

namespace Keys = C::PlayerPrefKeys;
using engine::DateTime;
using platform::Preferences;
using Text = TrackingManager::Text;

namespace {

// Stored dates are written and read back with this one format. If it changes, dates saved earlier
// may no longer parse, and then the day counts as new and the join date as now.
constexpr const char* DateFormat = "yyyyMMdd";
constexpr const char* HourFormat = "HH:mm";
constexpr const char* ActivePlayKey = "active_play_seconds_total";
constexpr int TutorialDone = 2;

struct State : engine::Owner {
    TrackingHelper helper;
    bool isFirstSSOfDay = false;
    std::string sceneOpenQuest;
};

State& state()
{
    return engine::Shared<State>();
}

void send(Text eventName, const AnalyticsParameters& parameters = {})
{
    state().helper.LogEvent(eventName, parameters);
}

// Sends an event once, with `flag` as its preference key. The flag is saved before sending, so a
// kill right afterwards cannot lead to a second report. It is set even while the helper is closed,
// so `Init` must have run.
void sendOnce(Text flag, Text eventName, const AnalyticsParameters& parameters = {})
{
    if (Preferences::GetInt(flag) == 0) {
        Preferences::SetInt(flag, 1);
        Preferences::Save();
        send(eventName, parameters);
    }
}

// The six parameters that `game_start` and `game_over` share, built in one place so that both ends
// of a run carry the same keys.
AnalyticsParameters runParameters(Text gameMode, Text id, Text levelId, int attempts, Text missionId, Text metaInfo)
{
    return {{"game_mode", gameMode},        {"ID", id},
            {"level_id", levelId},          {"attempts", attempts},
            {"game_mission_id", missionId}, {"meta_info", metaInfo}};
}

// Puts a duration into half-minute steps: a remainder of up to 30 seconds adds half a minute, a
// larger one a whole minute. So 0 gives 0.5, 60 gives 1.5, 90 gives 1 + 0.5 = 1.5 and 91 gives 1 +
// 1 = 2.
float getMinuteRange(int seconds)
{
    return static_cast<float>(seconds / 60) + (seconds % 60 <= 30 ? 0.5f : 1.0f);
}

// A scene that is not listed gives "unknown", on which `onOpenScene` sends nothing. A new screen
// therefore stays unreported until it has a row here or a name of its own.
std::string convertScreenName(std::string_view sceneName)
{
    static const std::map<std::string_view, std::string> names{
        {"MainMenu", "scr_home"},
        {"Gameplay", "scr_action_phase"},
        {"Tutorial", "scr_tutorial"},
        {"Pause", "scr_pause"},
        {"Setting", "scr_setting"},
        {"HowTo", "scr_howto"},
        {"GameOver", "scr_game_over"},
        {"OneMoreChance", "scr_omc"},
        {"UnlockEnemy", "scr_unlock_enemy"},
        {"Quest", "scr_quest"},
        {"Shop", "scr_shop"},
        {"Leaderboard", "scr_leader_board"},
        {"Feedback", "scr_feedback"},
        {"Rating", "scr_rating"},
        {"YesNo", "scr_soft_permission"},
        {"TarnelNotEnoughGold", "scr_not_enough_gold"},
    };
    const auto found = names.find(sceneName);
    return found == names.end() ? "unknown" : found->second;
}

void onOpenScene(foundation::Controller& screen)
{
    // Null for a screen without this interface; it then takes its name from the table, as does one
    // whose own name is empty.
    const auto* named = dynamic_cast<const INamedScreen*>(&screen);
    const bool hasOwnName = named && !named->ScreenName().empty();
    const std::string name = hasOwnName ? named->ScreenName() : convertScreenName(screen.SceneName());
    if (name != "unknown") {
        TrackingManager::TrackOpenScreen(name);
    }
}

} // namespace

void TrackingManager::Init(const ThirdPartyConfig& config)
{
    TrackingHelper& helper = state().helper;
    if (platform::Settings::IsDebugBuild()) {
        helper.AddAnalytic(std::make_unique<TrackingDebugLog>());
    }
    // Returning here leaves the helper closed, so even the debug log added above receives nothing.
    if (!config.IsEnableAnalytic) {
        return;
    }
    helper.AddAnalytic(std::make_unique<OrvaneAnalytic>());
    if (config.IsEnableConsoleLog) {
        helper.AddAnalytic(std::make_unique<ConsoleLogAnalytic>());
    }
    if (config.IsEnableEventAnalytic) {
        helper.AddAnalytic(std::make_unique<EventAnalytic>());
    }
    foundation::ControllerSupporter::OnOpen().Subscribe(&state(), onOpenScene);
    // Comes last, because the helper refuses sinks once it is open.
    helper.Init();
}

void TrackingManager::TrackSessionStart(int hour)
{
    // The check must come before today's date is stored below, or it would find today each time.
    // Its answer is kept until the next session start, so a resume later the same day turns it to
    // false.
    state().isFirstSSOfDay = IsFirstSessionOfDay();
    if (IsFirstSSOfDay()) {
        Preferences::SetInt(Keys::NumberGameOfDay, 0);
        Preferences::SetString(Keys::GameSession::SessionOfDay, DateTime::Today().ToString(DateFormat));
        Preferences::Save();
    }
    send("SESSION_START", {{"FIRST_SS_OF_DAY", IsFirstSSOfDay() ? 1 : 0}, {"TIME_OF_DAY", hour}});
}

void TrackingManager::TrackSessionEnd(int durationInSeconds)
{
    send("SESSION_END",
         {{"DURATION", durationInSeconds}, {"DURATION_RANGE_MINUTES", getMinuteRange(durationInSeconds)}});
}

bool TrackingManager::IsFirstSessionOfDay()
{
    // A missing or unreadable date parses to no value, which is unequal to today, so a fresh
    // installation counts as a first session. Once `TrackSessionStart` has stored the date this
    // gives false, while `IsFirstSSOfDay` still holds the earlier answer.
    return DateTime::Parse(Preferences::GetString(Keys::GameSession::SessionOfDay), DateFormat) != DateTime::Today();
}

bool TrackingManager::IsFirstSSOfDay()
{
    return state().isFirstSSOfDay;
}

void TrackingManager::TrackFirstLaunch()
{
    // Without this return, later launches would overwrite the join date and hour.
    if (Preferences::GetInt(Keys::FirstTimeLaunch) != 0) {
        return;
    }
    Preferences::SetString(Keys::JoinDate, DateTime::Now().ToString(DateFormat));
    Preferences::SetString(Keys::JoinHour, DateTime::Now().ToString(HourFormat));
    Preferences::SetInt(Keys::ConvertLevelPowerUp, 1);
    Preferences::SetInt(Keys::ConvertLevelKatana, 1);
    G::ProfileService().SetIsUpdateUser(true);
    // Sets the flag tested above and saves it together with the preferences written before it.
    sendOnce(Keys::FirstTimeLaunch, "FIRST_LAUNCH");
}

void TrackingManager::TrackFirstInteraction(Text btName)
{
    sendOnce(Keys::FirstInteraction, "FIRST_INTERACTION", {{"BUTTON_ID", btName}});
}

void TrackingManager::TrackReachWave(int wave, int timeSinceInstallSeconds)
{
    // The number is part of the flag, so each wave has its own single report: wave 3 uses
    // "ftue_reach_wave_3" and sends "Reach_wave_3".
    sendOnce(fmt::format("ftue_reach_wave_{}", wave), fmt::format("Reach_wave_{}", wave),
             {{"time_since_install", timeSinceInstallSeconds}});
}

void TrackingManager::TrackCompleteChapter(int chapterId, int timeSinceInstallSeconds)
{
    sendOnce(fmt::format("ftue_complete_chapter_{}", chapterId), fmt::format("Complete_chapter_{}", chapterId),
             {{"time_since_install", timeSinceInstallSeconds}});
}

void TrackingManager::TrackTutorialBeginOnce()
{
    // Shares its event name with `TrackTutorialBegin`, which checks no flag and sends on each
    // call.
    sendOnce("ftue_tutorial_begin", "tutorial_begin");
}

void TrackingManager::TrackTutorialCompleteOnce()
{
    sendOnce("ftue_tutorial_complete", "tutorial_complete");
}

void TrackingManager::TrackEventGameStart(Text gameMode, Text id, Text levelId, int attempts, Text gameMissionId,
                                          Text metaInfo)
{
    send("game_start", runParameters(gameMode, id, levelId, attempts, gameMissionId, metaInfo));
}

void TrackingManager::TrackEventGameOver(Text gameMode, Text id, Text levelId, int attempts, Text gameMissionId,
                                         Text metaInfo, int timeSpent, int context, int levelAbandoned, Text loseCause,
                                         int completePercent)
{
    AnalyticsParameters parameters = runParameters(gameMode, id, levelId, attempts, gameMissionId, metaInfo);
    parameters.insert(parameters.end(), {{"time_spent", timeSpent},
                                         {"context", context},
                                         {"level_abandoned", levelAbandoned},
                                         {"lose_cause", loseCause},
                                         {"complete_percent", completePercent}});
    send("game_over", parameters);
}

void TrackingManager::TrackSpendVirtualCurrency(Text virtualCurrencyName, int value, Text itemId, Text levelId)
{
    send(
        "spend_virtual_currency",
        {{"virtual_currency_name", virtualCurrencyName}, {"value", value}, {"item_id", itemId}, {"level_id", levelId}});
}

void TrackingManager::TrackEarnVirtualCurrency(Text from, Text virtualCurrencyName, int value, Text levelId)
{
    send("earn_virtual_currency",
         {{"from", from}, {"virtual_currency_name", virtualCurrencyName}, {"value", value}, {"level_id", levelId}});
}

void TrackingManager::TrackBiResourceEvent(Text flowType, Text from, Text to, Text virtualCurrencyName, int value,
                                           Text levelId, int balance)
{
    send("bi_resource_event", {{"flow_type", flowType},
                               {"from", from},
                               {"to", to},
                               {"virtual_currency_name", virtualCurrencyName},
                               {"value", value},
                               {"level_id", levelId},
                               {"balance", balance}});
}

void TrackingManager::TrackEventStart(Text eventName)
{
    send("EVENT_START", {{"event_name", eventName}});
}

void TrackingManager::TrackEventEnd(Text eventName, Text context)
{
    send("EVENT_END", {{"event_name", eventName}, {"context", context}});
}

void TrackingManager::TrackTutorialBegin()
{
    send("tutorial_begin");
}

void TrackingManager::TrackTutorialComplete()
{
    constexpr std::array Flags{Keys::KatanaTutorial,  Keys::SurikenTutorial, Keys::CharacterTutorial,
                               Keys::PowerUpTutorial, Keys::QuestTutorial,   Keys::FirstQuestComplete};
    // A flag at any value but 2 holds the event back. Nothing records the sending, so a further
    // call after all six are done sends it again.
    if (std::ranges::all_of(Flags, [](const char* flag) { return Preferences::GetInt(flag) == TutorialDone; })) {
        send("tutorial_complete");
    }
}

void TrackingManager::TrackTutorialStep(Text step)
{
    send("TUTORIAL_STEP", {{"step", step}});
}

void TrackingManager::TrackTapButton(Text btName)
{
    send("select_content", {{"content_type", btName}});
}

void TrackingManager::TrackTapButtonDojo(Text btName, Text name)
{
    // Spaces in the name become underscores: "upgrade" and "Long Sword" give "upgrade:Long_Sword".
    TrackTapButton(btName + ":" + foundation::StringHelper::ReplaceAll(name, " ", "_"));
}

void TrackingManager::TrackOpenScreen(Text scrName)
{
    send("screen_view", {{"screen_name", scrName}});
}

void TrackingManager::AddActivePlaySeconds(int seconds)
{
    if (seconds > 0) {
        Preferences::SetFloat(ActivePlayKey, Preferences::GetFloat(ActivePlayKey) + static_cast<float>(seconds));
        Preferences::Save();
    }
}

// Adds the current run to the stored total without saving it: 120 stored and 35 elapsed give 155,
// and a negative elapsed time counts as 0. Seconds already given to `AddActivePlaySeconds` must
// not be passed again, or they count twice.
int TrackingManager::GetActivePlaySecondsSoFar(int currentRunElapsedSeconds)
{
    const auto running = static_cast<float>(std::max(0, currentRunElapsedSeconds));
    return engine::RoundToInt(Preferences::GetFloat(ActivePlayKey) + running);
}

DateTime TrackingManager::GetJoinDate()
{
    // A missing entry gives the fixed date, an unreadable one the present moment.
    return DateTime::Parse(Preferences::GetString(Keys::JoinDate, "20180127"), DateFormat).value_or(DateTime::Now());
}

DateTime TrackingManager::GetJoinHour()
{
    return DateTime::Parse(Preferences::GetString(Keys::JoinHour, "00:00"), HourFormat).value_or(DateTime::Now());
}

std::string& TrackingManager::SceneOpenQuest()
{
    // A reference into the shared state, so callers can set the value as well as read it.
    return state().sceneOpenQuest;
}

} // namespace services
