#pragma once

#include "data/profile/ProfileData.h"
#include "data/tables/items/Background.h"
#include "data/tables/items/Character.h"
#include "data/tables/items/Katana.h"
#include "data/tables/items/Shuriken.h"
#include "engine/core/Task.h"

#include <functional>
#include <memory>
#include <string_view>

namespace data {

class DelaySaver;
template <class T>
class LocalPersistentService;

/// The one way to read and change the player's profile. A change is saved a while later, or when the app is paused or
/// quits. The lists that it hands out are the live ones: whoever edits one in place must see that a save follows.
///
/// A call that breaks its contract, such as spending coins that are not there, equipping what is not owned or passing
/// an index beyond a pool, throws `engine::InvalidOperation` and changes nothing.
class ProfileService {
public:
    /// Reads the profile at once, and backs it up if it is intact.
    ProfileService();
    ProfileService(const ProfileService&) = delete;
    ProfileService& operator=(const ProfileService&) = delete;
    ~ProfileService();

    /// Migrates the record, withdraws retired items and gives a new player stamina.
    engine::Task<> Init();
    /// Writes the backup file at once.
    void SaveBackup();

    // Coins, scores and flags

    int Coin() const { return _profile.Coins; }
    void AddCoin(int coins, bool doPublish = true);
    void ConsumeCoin(int coins);
    void PublishCoinChanged() const;
    struct Grant {
        std::string Token;
        int Coins = 0;
    };
    /// Adds a purchase's coins unless it has been granted before, and saves at once. True when that is on disk.
    bool GrantPurchase(const std::string& token, int coins) { return GrantPurchases({{token, coins}}); }
    /// The same for several, with one save.
    bool GrantPurchases(const std::vector<Grant>& grants);
    /// For a purchase that the store has consumed and so will not report again.
    void ForgetPurchase(const std::string& token);

    int BestScore() const { return _profile.BestScore; }
    /// The score must not be lower than the best.
    void SetBestScore(int score);
    int PlayTimes() const { return _profile.PlayTimes; }
    void AddPlayTime(int amount) { store(_profile.PlayTimes, PlayTimes() + amount); }
    int NumGameStarted() const { return _profile.NumGameStarted; }
    void AddNumGameStarted() { store(_profile.NumGameStarted, NumGameStarted() + 1); }
    int TutorialStep() const { return _profile.TutorialStep; }
    void SetTutorialStep(int step) { store(_profile.TutorialStep, step); }
    JoystickType GetTypeJoystick() const { return _profile.TypeJoystick; }
    void SetTypeJoystick(JoystickType type) { store(_profile.TypeJoystick, type); }
    bool HasShownChangeControlStyle() const { return _profile.HasShownChangeControlStyle; }
    void SetHasShownControlSyle(bool hasShown) { store(_profile.HasShownChangeControlStyle, hasShown); }
    bool NeedShowRating() const { return _profile.NeedShowRating; }
    void SetNeedShowRating(bool show) { store(_profile.NeedShowRating, show); }
    bool IsFirstTimeShowRating() const { return _profile.IsFirstTimeShowRating; }
    void SetFirstTimeShowRating(bool value) { store(_profile.IsFirstTimeShowRating, value); }
    engine::DateTime LastTimeShowRating() const { return _profile.LastTimeShowRating; }
    void SetLastTimeShowRating(engine::DateTime time) { store(_profile.LastTimeShowRating, time); }
    bool IsUnlockKatana() const { return _profile.IsUnlockKatana; }
    void SetUnlockKatana(bool isUnlockKatana);
    bool IsUpdateUser() const { return _profile.IsUpdateUser; }
    /// Writes at once: the first launch's preferences are, and a profile left without the flag by a crash would stand
    /// for a player of an older version at every later start.
    void SetIsUpdateUser(bool value);
    bool IsShowBannerInActionPhase() const { return _profile.IsShowBannerActionPhase; }
    /// Asks for no save: every start sets it anew.
    void SetIsShowBannerInActionPhase(bool show) { _profile.IsShowBannerActionPhase = show; }

    // Chapters

    int CurrentChapterId() const { return _profile.CurrentChapterId; }
    void SetCurrentChapterId(int id) { store(_profile.CurrentChapterId, id); }
    std::vector<ProfileData::ChapterProgress>& ChapterProgressList() { return _profile.Chapters; }
    void SaveChapterProgress() { save(); }
    /// Writes at once, for a change whose guard has already reached the disk with the preferences.
    void SaveNow();

    // The enemy kinds that the classic mode unlocks by score

    int BlockTypeUnlocked() const { return _profile.BlockTypeUnlocked; }
    int GetCurrentBlockTypeUnlocked() const { return BlockTypeUnlocked(); }
    bool IsUnclockAll() const;
    int GetNextScoreToUnlockEnemey() const;
    int GetPrevScoreToUnlockEnemy() const;
    int GetIndexMilestone() const;
    /// Unlocks one kind at most, however many thresholds the score has passed.
    bool CheckAndUnlockNextBlockType(int score);
    float GetCurrentMultiplier() const;

    // Stamina

    int CurrentStamina() const { return _profile.Stamina; }
    /// Fills the stamina, once for each installation.
    void InitStamina();
    bool IsMaxCapacityStamina() const;
    /// Free stamina stops at the capacity; a reward goes beyond it.
    void AddStaminaFree(int numberStamina);
    void AddStaminaReward(int numberStamina) { store(_profile.Stamina, CurrentStamina() + numberStamina); }
    /// Pays for one game, if there is enough.
    bool CostStaminaPerGamePlay();
    /// Seconds until the stamina is full, or -1 when it is.
    double GetTimeFullStamina() const;
    engine::DateTime TimePreviousCountStamina() const { return _profile.TimePreviousCountStamina; }
    /// Asks for no save.
    void SetTimePreviousCountStamina(engine::DateTime time) { _profile.TimePreviousCountStamina = time; }

    // Owned items. Adding and removing tell whether anything changed.

    bool HasCharacter(std::string_view id) const;
    bool HasShuriken(std::string_view id) const;
    bool HasKatana(std::string_view id) const;
    bool HasBackground(std::string_view id) const;
    bool AddCharacter(std::string_view id);
    bool AddShuriken(std::string_view id);
    bool AddKatana(std::string_view id);
    bool AddBackground(std::string_view id);
    /// Removing an item does not unequip it.
    bool RemoveCharacter(std::string_view id);
    bool RemoveKanata(std::string_view id);

    // Equipment. An id is empty while nothing is equipped.

    std::string CurrentCharacterId() const { return _profile.CurrentCharacter.value_or(""); }
    std::string CurrentShurikenId() const { return _profile.CurrentShuriken.value_or(""); }
    std::string CurrentKatanaId() const { return _profile.CurrentKatana.value_or(""); }
    std::string GetOldCurrentKatanaId() const { return CurrentKatanaId(); }
    std::string CurrentBackground() const { return _profile.ChosenBackground.value_or(""); }
    void SetCurrentCharacter(std::string_view id);
    void SetCurrentShuriken(std::string_view id);
    void SetCurrentKatana(std::string_view id);
    /// Ignores a background that is not owned.
    void SetCurrentBackground(std::string_view id);
    /// Equips the catalogue's first character in place of an unknown one. Null only for an empty catalogue.
    const Character* GetCurrentCharacter();
    const Shuriken& GetCurrentShuriken() const;
    /// Null when the equipped id is not in the catalogue.
    const Katana* GetCurrentKatana() const;
    const Background* GetCurrentBackground() const;
    /// Replaces a katana that cannot be shown, granting the replacement if need be.
    void EnsureKatanaEquipped();

    // Levels of katanas, shurikens and characters

    /// The stored level, or 0.
    int GetItemLevelRaw(std::string_view id) const;
    /// At least 1 for an owned item.
    int GetItemLevel(std::string_view id) const;
    int GetCurrentLevelKatana(std::string_view id) const { return GetItemLevel(id); }
    void SetItemLevel(std::string_view id, int level);
    void UpgradeItem(std::string_view id, int price, int newLevel);
    void UpgradeKatana(std::string_view id, int price) { UpgradeItem(id, price, GetItemLevel(id) + 1); }

    // Power-ups. A level counts within its rank.

    int GetCurrentLevelPowerUp(std::string_view id) const;
    int GetCurrentRankPowerUp(std::string_view id) const;
    void UpgradePowerUp(std::string_view id, int price);
    int CurrentDoubleThrowLevel() const { return _profile.PowerUpSystemData.DoubleThrowLevel; }
    int CurrentLevelUpLevel() const { return _profile.PowerUpSystemData.LevelUpLevel; }
    int CurrentFreezeLevel() const { return _profile.PowerUpSystemData.FreezeLevel; }
    int CurrentBombLevel() const { return _profile.PowerUpSystemData.BombLevel; }
    int CurrentFireBreathLevel() const { return _profile.PowerUpSystemData.FireBreathLevel; }
    int CurrentDoubleThrowRank() const { return _profile.PowerUpRankSystemData.DoubleThrowRank; }
    int CurrentLevelUpRank() const { return _profile.PowerUpRankSystemData.LevelUpRank; }
    int CurrentFreezeRank() const { return _profile.PowerUpRankSystemData.FreezeRank; }
    int CurrentBombRank() const { return _profile.PowerUpRankSystemData.BombRank; }
    int CurrentFireBreathRank() const { return _profile.PowerUpRankSystemData.FireBreathRank; }

    // The upgrades of older versions. Each conversion acts once, and never for a player who began with this version.

    const ProfileData::KatanaSystem& LegacyKatanaLevels() const { return _profile.KatanaSystemData; }
    int GetCurrentRankKatana(std::string_view id) const;
    void ConvertLevelPowerupFromOldSystemToNewSystemUpgrade();
    void ConvertLevelKatanaFromOldSystemToNewSystemUpgrade();

    // The shop's free coins

    engine::DateTime TimeEndCountDownWatchAds() const { return _profile.TimeEndCountDownWatchAds; }
    void SetTimeEndCountDownWatchAds(engine::DateTime time) { store(_profile.TimeEndCountDownWatchAds, time); }
    int CurrentRewardAdsAmount() const { return _profile.CurrentRewardAdsAmount; }
    void SetRewardAdsAmount(int amount) { store(_profile.CurrentRewardAdsAmount, amount); }
    std::vector<int>& GetBagPool() { return _profile.BagPool; }
    /// Every coin bag but the first.
    void CreateBagPool();
    void RemoveFromBagPool(int index);
    /// -1 when none is chosen.
    int GetChosenBagId() const { return _profile.ChosenBag; }
    /// No other bag may be open.
    void SetChosenBag(int id);
    void ResetChoseBag();
    /// What is left in the chosen bag.
    std::vector<int>& GetCoinRewards() { return _profile.CoinRewards; }
    void RemoveRewardFromChosenBag(int index);

    // The reward at the end of a classic run

    std::vector<int>& GetGameOverPool() { return _profile.GameOverPools; }
    void CreateGameOverPool();
    void RemoveFromGameOverPool(int index);
    void ResetGameOverPool() { store(_profile.GameOverPools, {}); }
    /// Draws whether this game over offers the reward: ask once for each.
    bool IsShowEndGameReward();
    void CreateEndGameRewardPool();
    /// Chooses a reward, which stays in the pool until it is removed. Empty if the table has none.
    std::string GetRandomEndGameRewardFromPool();
    std::string GetChosenEndGameReward() const { return _profile.ChosenEndGameReward; }
    /// These two also clear the choice.
    void RemoveFromEndGameRewardPool(std::string_view id);
    void ResetEndGameRewardPool();
    float RemainEndGameRewardTime() const { return _profile.RemainEndGameRewardTime; }
    void SetRemainEndGameRewardTime(float seconds) { store(_profile.RemainEndGameRewardTime, seconds); }
    engine::DateTime StartTimeEndGameReward() const { return _profile.StartTimeEndGameReward; }
    void SetStartTimeEndGameReward(engine::DateTime time) { store(_profile.StartTimeEndGameReward, time); }

    // Daily rewards

    /// Opens the next day's reward, unless one has been opened on this date or a later one.
    bool CheckDailyReward();
    void ReceivedDailyReward(std::string_view id);
    bool HaveDailyRewardAvailable() const;
    /// Null for an unknown id. Valid until the next check.
    const ProfileData::DailyRewardState* GetDailyRewardStateById(std::string_view id) const;
    std::vector<ProfileData::DailyRewardState>& GetDailyRewardPool() { return _profile.DailyRewardPool; }
    int GetDayLogin() const { return _profile.DayLogin; }
    engine::DateTime LoginTime() const { return _profile.LoginTime; }
    void SetLoginTime(engine::DateTime time) { store(_profile.LoginTime, time); }

    // Score milestones and reward boxes

    std::vector<ProfileData::RewardMilestone>& ListRewardMilestoneData() { return _profile.ListRewardMilestone; }
    void AddRewardMilestone(ProfileData::RewardMilestone milestone);
    /// Removes the first equal one.
    void RemoveRewardMilestone(const ProfileData::RewardMilestone& milestone);
    void ClearRewardMilestone() { store(_profile.ListRewardMilestone, {}); }
    int CurrentMilestonScore() const { return _profile.CurrentMilestoneScore; }
    void SetCurrentMilestoneScore(int score) { store(_profile.CurrentMilestoneScore, score); }
    std::vector<bool>& HasGotRewardFirstTime() { return _profile.HasGotRewardFirstTime; }
    void AddHasGotRewardFirstTime(bool value);
    /// Throws `std::out_of_range` for an index outside the list.
    void SetHasGotRewardFirstTime(int index, bool value);
    void ClearHasGotRewardFirstTime() { store(_profile.HasGotRewardFirstTime, {}); }
    /// Edits of this list are saved with the next other change.
    std::vector<int>& RewardYellowBoxInADay() { return _profile.RewardYellowBoxInADay; }
    void SetRewardYellowBoxInADay(std::vector<int> boxes) { _profile.RewardYellowBoxInADay = std::move(boxes); }

    // Quests, as `QuestService` drives them

    std::vector<ProfileData::QuestProgressData>& ListProgressQuest() { return _profile.ListProgressQuest; }
    std::vector<std::string> GetAllQuestID() const;
    /// For a quest that is not active these give null, false, no tier or 0.
    const ProfileData::QuestProgressData* GetProgressQuestDataByID(std::string_view id) const;
    bool IsHaveQuestInList(std::string_view id) const { return GetProgressQuestDataByID(id) != nullptr; }
    QuestTier GetDifficultQuestByID(std::string_view id) const;
    int GetProgressScoreByID(std::string_view id) const;
    int GetLevelQuestByID(std::string_view id) const;
    bool IsClaimedQuestByID(std::string_view id) const;
    /// For these the quest must be active. Days and games are at least 1.
    engine::DateTime GetTargetTimeQuestByID(std::string_view id) const;
    int GetDayToCompleteQuest(std::string_view id) const;
    int GetGameToCompleteQuest(std::string_view id) const;

    void UpdateQuestProgress(std::string_view id, int bonusScore);
    void SetDifficultQuestByID(std::string_view id, QuestTier tier);
    /// Counts one more game for every active quest. Asks for no save.
    void SetNumberGameToCompleteQuest();
    /// Ends a quest and sets the time at which its successor is due.
    void CountdownNextQuest(std::string_view id, bool isSkip);
    /// Hands out a quest; `oldID` is empty for a tier's first.
    void UpdateNewQuest(std::string newID, std::string oldID);
    /// Raises the level of the quest's tier, as far as the unlocked enemy kinds allow.
    void UpdateLeveQuestByID(std::string_view id);

    std::vector<std::string>& QuestEasyDone() { return _profile.QuestEasyDone; }
    std::vector<std::string>& QuestMediumDone() { return _profile.QuestMediumDone; }
    std::vector<std::string>& QuestHardDone() { return _profile.QuestHardDone; }
    int CurrentEasyQuestLevel() const { return _profile.CurrentEasyQuestLevel; }
    void SetCurrentEasyQuestLevel(int level) { store(_profile.CurrentEasyQuestLevel, level); }
    int CurrentMediumQuestLevel() const { return _profile.CurrentMediumQuestLevel; }
    void SetCurrentMediumQuestLevel(int level) { store(_profile.CurrentMediumQuestLevel, level); }
    int CurrentHardQuestLevel() const { return _profile.CurrentHardQuestLevel; }
    void SetCurrentHardQuestLevel(int level) { store(_profile.CurrentHardQuestLevel, level); }
    int TimeSkipQuest() const { return _profile.TimeSkipQuest; }
    int ChosenQuest() const { return _profile.ChosenQuest; }
    const std::optional<StartupQuestPackage>& StartupQuestPool() const { return _profile.StartupQuestPool; }
    void CreateStartupQuestPackage(StartupQuestPackage package);
    /// Takes the tier's next starter quest; empty when there is none left.
    std::string GetQuestIDInStartupPackageByDifficult(QuestTier tier);
    /// At load, for quests of no row of the tables: the drawn and starter ones are left out, and an active one gives
    /// way to a successor of its tier, or is left out when the tier has none.
    void KeepKnownQuests(const std::function<bool(std::string_view)>& isQuest,
                         const std::function<std::string(QuestTier)>& drawSuccessor);

private:
    template <class T>
    void store(T& field, T value)
    {
        field = std::move(value);
        save();
    }

    void save();
    /// Marks a tutorial of the hub as due, unless it is due or done already; true if it was neither.
    static bool markTutorialDue(const char* key);
    bool addItem(std::vector<std::string>& owned, std::string_view id);
    bool removeItem(std::vector<std::string>& owned, std::string_view id);
    void equip(const std::vector<std::string>& owned, std::optional<std::string>& slot, std::string_view id);
    void raisePowerUpLevel(std::string_view id);
    void saveConversion();
    /// A damaged or hand-edited profile may hold counters that no play reaches, and tables are indexed by them. Each
    /// is brought back to the nearest value that play can reach, with a warning.
    void keepUnlockedKindsInRange();
    /// Ids of no row of the tables, from an item that is gone or a hand-edited save: owned ones are left out, and an
    /// equipped one gives way to the starting item. Katanas of the older numbering wait for their renaming.
    void keepIdsInTables();
    void keepRanksInRange();
    void keepCountsAndStyleInRange();
    /// After the unlocked kinds, which bound the quest levels.
    void keepQuestLevelsInRange();
    void removeAt(std::vector<int>& pool, int index);
    const ProfileData::QuestProgressData& activeQuest(std::string_view id) const;
    int* tierLevel(QuestTier tier);

    std::unique_ptr<LocalPersistentService<ProfileData>> _localPersistentService;
    DelaySaver& _delaySaver;
    ProfileData& _profile;
};

} // namespace data
