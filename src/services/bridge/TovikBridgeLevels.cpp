// The bridge's level tracking.

#include "services/bridge/TovikBridge.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/Random.h"
#include "platform/Preferences.h"

namespace services {

using engine::DateTime;
using engine::Log;
using platform::AnalyticsParameters;
using platform::Preferences;

namespace {

/// What the preferences hold about one level.
struct LevelDataTracking {
    /// Of the current attempt.
    std::string levelUniqueID;
    // Sent as "attempts" with `game_start`.
    int attemptsGameStart = 0;
    // Sent as "attempts" with `game_over`. It too is raised at the start of a level, so an end
    // reports the number of the attempt it belongs to.
    int attemptsGameOver = 0;
    /// Of the start or the last resume, in UTC.
    std::string timeStart;

    // These names are the keys in the stored text; after a rename, values saved under the old name
    // are no longer found.
    void Members(engine::JsonMembers& json)
    {
        json("levelUniqueID", levelUniqueID);
        json("attemptsGameStart", attemptsGameStart);
        json("attemptsGameOver", attemptsGameOver);
        json("timeStart", timeStart);
    }
};

/// Where that record is kept.
class LevelDataTempTracking {
public:
    // The mode comes first in the key although it is the second argument: level "12" in mode
    // "classic" is kept under "classic_12".
    LevelDataTempTracking(const std::string& levelId, const std::string& gameMode) : _key(gameMode + "_" + levelId) {}

    /// A damaged record counts as none.
    std::optional<LevelDataTracking> Load() const
    {
        // Only JSON errors are turned into an empty result. A start then begins with fresh
        // counters, while an end or a reset logs an error and gives up.
        try {
            return engine::FromJson<LevelDataTracking>(engine::Json::Parse(Preferences::GetString(_key), _key));
        } catch (const engine::JsonError&) {
            return std::nullopt;
        }
    }

    void Store(const LevelDataTracking& record) const { Preferences::SetString(_key, engine::ToJson(record).Dump()); }

private:
    std::string _key;
};

// Builds 32 hexadecimal digits from two random numbers and splits them into groups of 8, 4, 4, 4
// and 12.
std::string newIdentifier()
{
    engine::Random& random = engine::Random::Cosmetic();
    // Drawn in a statement of its own, because the order in which function arguments are evaluated
    // is not fixed.
    const std::uint64_t high = random.Next();
    std::string text = fmt::format("{:016x}{:016x}", high, random.Next());
    // Each position counts the hyphens already inserted, so the order must stay ascending: after
    // the one at 8, the next four digits fill 9 to 12 and the second hyphen goes to 13.
    for (const std::size_t hyphen : {8, 13, 18, 23}) {
        text.insert(hyphen, "-");
    }
    return text;
}

} // namespace

void TovikBridge::TrackingGameStart(Text levelId, Text gameMode) const
{
    const LevelDataTempTracking level(levelId, gameMode);
    LevelDataTracking record = level.Load().value_or(LevelDataTracking());
    // Raised before the event is built, so the first start of a level reports attempt 1.
    ++record.attemptsGameStart;
    ++record.attemptsGameOver;
    record.timeStart = DateTime::UtcNow().ToString();
    record.levelUniqueID = newIdentifier();
    TrackEventWithParameters("game_start", {{"game_mode", gameMode},
                                            {"ID", record.levelUniqueID},
                                            {"level_id", levelId},
                                            {"attempts", record.attemptsGameStart}});
    level.Store(record);
}

// Reads the record without changing it, so one attempt may send several ends, all with the same id
// and attempt number.
void TovikBridge::TrackingGameEnd(Text levelId, Text gameMode, int context, bool isEndLevel) const
{
    const auto record = LevelDataTempTracking(levelId, gameMode).Load();
    if (!record) {
        Log::Error("===Level data empty!");
        return;
    }
    const DateTime now = DateTime::UtcNow();
    // A start time that cannot be parsed is replaced by `now` and gives 0 seconds. Fractions are
    // cut off: 12.9 becomes 12.
    const auto seconds = static_cast<int>((now - DateTime::Parse(record->timeStart).value_or(now)).TotalSeconds());
    AnalyticsParameters parameters{{"game_mode", gameMode},
                                   {"ID", record->levelUniqueID},
                                   {"level_id", levelId},
                                   {"time_spent", seconds},
                                   {"context", context},
                                   {"level_abandoned", context < 0 || !isEndLevel ? 1 : 0},
                                   {"attempts", record->attemptsGameOver}};
    // A context of 0 counts as a loss only at a real end. With `isEndLevel` true it sends the
    // cause and `level_abandoned` 0; with false it sends no cause and `level_abandoned` 1.
    if (isEndLevel && context == 0) {
        parameters.push_back({"lose_cause", "out of move"});
    }
    TrackEventWithParameters("game_over", parameters);
}

// Moves only the start time; the id and the counters stay, so the attempt goes on. For a level
// started at 10:00, paused at 10:05 and resumed at 10:20, the pause reports 300 seconds and an end
// at 10:22 reports 120.
void TovikBridge::ResetTimeStartGame(Text levelId, Text gameMode) const
{
    const LevelDataTempTracking level(levelId, gameMode);
    auto record = level.Load();
    if (!record) {
        Log::Error("Data empty!");
        return;
    }
    record->timeStart = DateTime::UtcNow().ToString();
    level.Store(*record);
    Log::Info("ResetTimeStartGame");
}

void TovikBridge::TriggerApplicationPause(bool isPause, Text levelId, Text gameMode) const
{
    // Going to the background is reported as an abandoned level, since the app may not come back;
    // the time away is left out by the reset on resume.
    if (isPause) {
        TrackingGameEnd(levelId, gameMode, -1, false);
    } else {
        ResetTimeStartGame(levelId, gameMode);
    }
}

void TovikBridge::TrackingTutorial(Text tutorialId, TutorialStatus status, Text gameMode) const
{
    // The status is sent as its enum value, 0 for `start` and 1 for `end`, so the order of the
    // enumerators is part of the event.
    AnalyticsParameters parameters{{"step", tutorialId}, {"status", static_cast<int>(status)}};
    if (!gameMode.empty()) {
        parameters.push_back({"game_mode", gameMode});
    }
    TrackEventWithParameters("tutorial", parameters);
}

void TovikBridge::TrackingBIResourceEvent(ResourceFlow flowType, Text from, Text to, Text currency, int value,
                                          int balance, Text levelId) const
{
    const bool sink = flowType == ResourceFlow::sink;
    AnalyticsParameters parameters{{"flow_type", sink ? "sink" : "source"},
                                   {"virtual_currency_name", currency},
                                   {"value", value},
                                   {"balance", balance},
                                   {sink ? "to" : "from", sink ? to : from}};
    if (!levelId.empty()) {
        parameters.push_back({"level_id", levelId});
    }
    TrackEventWithParameters("bi_resource_event", parameters);
}

} // namespace services
