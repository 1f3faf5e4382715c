#pragma once

#include "engine/core/DateTime.h"

#include <string>

namespace services {

/// Everything that the game reports about the player, one operation for each kind of event, with the bookkeeping for
/// those that are sent only once. Before `Init`, or with analytics off, events vanish.
class TrackingManager {
public:
    using Text = const std::string&;

    struct ThirdPartyConfig {
        bool IsEnableAnalytic = true;
        bool IsEnableConsoleLog = false;
        bool IsEnableEventAnalytic = false;
    };

    struct GameplayTracking {
        static constexpr const char* ChapterMode = "chapter";
        static constexpr int Won = 1;
        static constexpr int Lost = 0;
    };

    static void Init(const ThirdPartyConfig& config);

    // Sessions
    static void TrackSessionStart(int hour);
    static void TrackSessionEnd(int durationInSeconds);
    static bool IsFirstSessionOfDay();
    /// What the last session start found.
    static bool IsFirstSSOfDay();

    // Once for each installation
    static void TrackFirstLaunch();
    static void TrackFirstInteraction(Text btName);
    static void TrackReachWave(int wave, int timeSinceInstallSeconds);
    static void TrackCompleteChapter(int chapterId, int timeSinceInstallSeconds);
    static void TrackTutorialBeginOnce();
    static void TrackTutorialCompleteOnce();

    // Runs and coins
    static void TrackEventGameStart(Text gameMode, Text id, Text levelId, int attempts, Text gameMissionId,
                                    Text metaInfo);
    static void TrackEventGameOver(Text gameMode, Text id, Text levelId, int attempts, Text gameMissionId,
                                   Text metaInfo, int timeSpent, int context, int levelAbandoned, Text loseCause,
                                   int completePercent);
    static void TrackSpendVirtualCurrency(Text virtualCurrencyName, int value, Text itemId, Text levelId);
    static void TrackEarnVirtualCurrency(Text from, Text virtualCurrencyName, int value, Text levelId);
    static void TrackBiResourceEvent(Text flowType, Text from, Text to, Text virtualCurrencyName, int value,
                                     Text levelId, int balance);
    static void TrackEventStart(Text eventName);
    static void TrackEventEnd(Text eventName, Text context);

    // Tutorials, buttons and screens
    static void TrackTutorialBegin();
    /// Only when all of the older hub's tutorials are done.
    static void TrackTutorialComplete();
    static void TrackTutorialStep(Text step);
    static void TrackTapButton(Text btName);
    static void TrackChangeControl(Text btName) { TrackTapButton(btName); }
    static void TrackTapButtonDojo(Text btName, Text name);
    static void TrackOpenScreen(Text scrName);

    static void AddActivePlaySeconds(int seconds);
    static int GetActivePlaySecondsSoFar(int currentRunElapsedSeconds);
    static engine::DateTime GetJoinDate();
    static engine::DateTime GetJoinHour();
    /// Where the quest screen was opened from; it goes before "_quest" in the source of its coins.
    static std::string& SceneOpenQuest();

    /// What one ad click is worth by the downloaded table, or 0.01.
    static float GetCPCByCountry(Text country, Text adFormat, Text platform);
    /// Whether a downloaded text is a table of values: its columns named on the first line, then rows of prices.
    static bool IsCPCTable(std::string_view text);
    /// A price that is no finite number of 0 or more gives the default.
    static float PriceStringToFloat(std::string_view text, float defaultValue);
};

} // namespace services
