#pragma once

#include "data/profile/JoystickType.h"
#include "data/quests/QuestTier.h"
#include "data/quests/StartupQuestPackage.h"
#include "engine/core/DateTime.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class JsonMembers;
}

namespace data {

/// Everything that is kept of a player from one start to the next. The fields' names and order are those of the save
/// file. `ProfileService` owns the one live record. All times are local.
struct ProfileData {
    static constexpr int CURRENT_SCHEMA_VERSION = 4;

    /// The level of each power-up within its rank.
    struct PowerUpSystem {
        void Members(engine::JsonMembers& json);

        int DoubleThrowLevel = 0;
        int BombLevel = 0;
        int FreezeLevel = 0;
        int LevelUpLevel = 0;
        int FireBreathLevel = 0;
    };

    struct PowerUpRankSystem {
        void Members(engine::JsonMembers& json);

        int DoubleThrowRank = 1;
        int BombRank = 1;
        int FreezeRank = 1;
        int LevelUpRank = 1;
        int FireBreathRank = 1;
    };

    /// Where older versions kept the katanas' levels; `ItemLevels` has them now.
    struct KatanaSystem {
        void Members(engine::JsonMembers& json);

        int BasicKatanaLevel = 1;
        int AdvancedKatanaLevel = 1;
        int Lighting1KatanaLevel = 1;
        int Lighting2KatanaLevel = 1;
        int Wind1KatanaLevel = 1;
        int Wind2KatanaLevel = 1;
    };

    struct KatanaRankSystem {
        void Members(engine::JsonMembers& json);

        int BasicKatanaRank = 1;
        int AdvancedKatanaRank = 1;
        int Lighting1KatanaRank = 1;
        int Lighting2KatanaRank = 1;
        int Wind1KatanaRank = 1;
        int Wind2KatanaRank = 1;
    };

    /// One active quest.
    struct QuestProgressData {
        void Members(engine::JsonMembers& json);
        /// Turns the entry into a fresh quest of the same tier.
        void UpdateNewQuest(std::string newID, int level);

        std::string ID{};
        int ProgressScore = 0;
        QuestTier Difficult = QuestTier::Easy;
        /// When a claimed or skipped quest is replaced.
        engine::DateTime TargetTime{};
        /// Also set by a skip.
        bool HaveClaimed = false;
        engine::DateTime StartQuestTime{};
        /// Classic runs played since the quest was handed out.
        int NumberGameToCompleteQuest = 0;
        /// The index into the quest's targets and prizes.
        int LevelQuest = 0;
    };

    /// A reward of the score milestones that is earned and not yet claimed.
    struct RewardMilestone {
        void Members(engine::JsonMembers& json);
        bool operator==(const RewardMilestone&) const = default;

        std::string Id{};
        /// The coins that it pays.
        int Num = 0;
        int Tier = 0;
        int Score = 0;
    };

    enum class DailyRewardType { Unavailable = 0, Available = 1, Received = 2 };

    struct DailyRewardState {
        void Members(engine::JsonMembers& json);

        std::string ID{};
        DailyRewardType Type = DailyRewardType::Unavailable;
    };

    struct ChapterProgress {
        void Members(engine::JsonMembers& json);

        int ChapterId = 0;
        int HighestLevelUnlocked = 0;
        std::vector<bool> LevelCompleted{};
        std::vector<int> LevelBestScore{};
        bool Completed = false;
        int HighestWaveReached = 0;
    };

    void Members(engine::JsonMembers& json);
    /// Brings an older record up to the current schema; true if it was older.
    bool Migrate();

    int SchemaVersion = 0;
    int BestScore = 0;
    int Coins = 0;
    std::vector<std::string> Characters;
    std::vector<std::string> Shurikens;
    std::vector<std::string> Katanas;
    std::vector<std::string> Backgrounds;
    std::optional<std::string> CurrentCharacter;
    std::optional<std::string> CurrentShuriken;
    std::optional<std::string> CurrentKatana;
    int BlockTypeUnlocked = 1;
    int PlayTimes = 0;
    bool HasShownChangeControlStyle = false;
    bool NeedShowRating = true;
    bool IsFirstTimeShowRating = true;
    engine::DateTime LastTimeShowRating;
    int TutorialStep = 0;
    JoystickType TypeJoystick = JoystickType::BASIC;
    PowerUpSystem PowerUpSystemData;
    PowerUpRankSystem PowerUpRankSystemData;
    KatanaSystem KatanaSystemData;
    KatanaRankSystem KatanaRankSystemData;
    /// An owned item without an entry is at level 1.
    std::map<std::string, int, std::less<>> ItemLevels;
    std::vector<int> BagPool;
    /// -1 means none, though a new profile holds 0 until the shop first resets it.
    int ChosenBag = 0;
    std::vector<int> CoinRewards;
    engine::DateTime TimeEndCountDownWatchAds;
    int CurrentRewardAdsAmount = 0;
    int NumGameStarted = 0;
    /// The quests already drawn in the current pass through each catalogue.
    std::vector<std::string> QuestEasyDone;
    std::vector<std::string> QuestMediumDone;
    std::vector<std::string> QuestHardDone;
    /// The active quests: easy, medium, hard.
    std::vector<QuestProgressData> ListProgressQuest;
    /// Counters that cycle through 1, 2, 3 and choose the wait for the next quest.
    int TimeSkipQuest = 0;
    int TimeClaimQuest = 0;
    std::optional<StartupQuestPackage> StartupQuestPool;
    int ChosenQuest = 0;
    std::vector<RewardMilestone> ListRewardMilestone;
    int CurrentMilestoneScore = 0;
    std::vector<bool> HasGotRewardFirstTime;
    bool IsUnlockKatana = false;
    /// False for a player who came from an older version.
    bool IsUpdateUser = false;
    int CurrentEasyQuestLevel = 0;
    int CurrentMediumQuestLevel = 0;
    int CurrentHardQuestLevel = 0;
    std::optional<std::string> ChosenBackground;
    int Stamina = 0;
    engine::DateTime TimePreviousCountStamina = engine::DateTime::Now();
    /// A 1 for each coming game over that offers the end-game reward, a 0 for each that does not.
    std::vector<int> GameOverPools;
    std::vector<std::string> EndGameRewardPool;
    std::string ChosenEndGameReward;
    bool IsShowBannerActionPhase = false;
    /// When the daily reward last advanced.
    engine::DateTime LoginTime = engine::DateTime::Now();
    std::vector<DailyRewardState> DailyRewardPool;
    /// The day of the daily-reward cycle, from 1; 0 before the first check.
    int DayLogin = 0;
    float RemainEndGameRewardTime = 0.0f;
    engine::DateTime StartTimeEndGameReward = engine::DateTime::Now();
    std::vector<int> RewardYellowBoxInADay;
    int CurrentChapterId = 0;
    std::vector<ChapterProgress> Chapters;
    /// The tokens of purchases that are paid out but not yet consumed. Only in the file while there are any.
    std::vector<std::string> GrantedPurchases;
};

} // namespace data
