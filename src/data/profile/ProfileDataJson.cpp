/*
 * Ties the fields of the profile record and its nested records to their names in the save file.
 * Each `Members` hands its fields by reference to the `engine::JsonMembers` it is given, so one
 * list serves both reading and writing and the two cannot drift apart. A name written here is part
 * of the file format: renaming one cuts existing saves off from their value. A new field has to be
 * listed here as well as declared in the struct, or it is not kept between starts.
 */
#include "data/profile/ProfileData.h"

#include "engine/core/JsonRecord.h"

namespace data {

// Levels start at 0 while the ranks below start at 1, because a level counts within its rank.
void ProfileData::PowerUpSystem::Members(engine::JsonMembers& json)
{
    json("DoubleThrowLevel", DoubleThrowLevel);
    json("BombLevel", BombLevel);
    json("FreezeLevel", FreezeLevel);
    json("LevelUpLevel", LevelUpLevel);
    json("FireBreathLevel", FireBreathLevel);
}

void ProfileData::PowerUpRankSystem::Members(engine::JsonMembers& json)
{
    json("DoubleThrowRank", DoubleThrowRank);
    json("BombRank", BombRank);
    json("FreezeRank", FreezeRank);
    json("LevelUpRank", LevelUpRank);
    json("FireBreathRank", FireBreathRank);
}

// Still listed although `ItemLevels` has taken over, because `Migrate` reads these fields after
// loading. A stored level of 3 becomes an entry of 3 there unless the item already has one; a
// level of 1 is not copied, as it is what a missing entry means.
void ProfileData::KatanaSystem::Members(engine::JsonMembers& json)
{
    json("BasicKatanaLevel", BasicKatanaLevel);
    json("AdvancedKatanaLevel", AdvancedKatanaLevel);
    json("Lighting1KatanaLevel", Lighting1KatanaLevel);
    json("Lighting2KatanaLevel", Lighting2KatanaLevel);
    json("Wind1KatanaLevel", Wind1KatanaLevel);
    json("Wind2KatanaLevel", Wind2KatanaLevel);
}

void ProfileData::KatanaRankSystem::Members(engine::JsonMembers& json)
{
    json("BasicKatanaRank", BasicKatanaRank);
    json("AdvancedKatanaRank", AdvancedKatanaRank);
    json("Lighting1KatanaRank", Lighting1KatanaRank);
    json("Lighting2KatanaRank", Lighting2KatanaRank);
    json("Wind1KatanaRank", Wind1KatanaRank);
    json("Wind2KatanaRank", Wind2KatanaRank);
}

// `ProfileService` clamps `ProgressScore` and `NumberGameToCompleteQuest` after loading, so values
// outside their range may pass through here.
void ProfileData::QuestProgressData::Members(engine::JsonMembers& json)
{
    json("ID", ID);
    json("ProgressScore", ProgressScore);
    // `UpdateNewQuest` leaves the tier and `TargetTime` as they are, so for a replaced quest both
    // still carry what was stored before.
    json("Difficult", Difficult);
    json("TargetTime", TargetTime);
    json("HaveClaimed", HaveClaimed);
    json("StartQuestTime", StartQuestTime);
    json("NumberGameToCompleteQuest", NumberGameToCompleteQuest);
    json("LevelQuest", LevelQuest);
}

// Equality of milestones compares all these fields, and `RemoveRewardMilestone` finds its entry
// that way. A field missing from this list would fall out of that comparison's meaning after a
// restart.
void ProfileData::RewardMilestone::Members(engine::JsonMembers& json)
{
    json("Id", Id);
    json("Num", Num);
    json("Tier", Tier);
    json("Score", Score);
}

void ProfileData::DailyRewardState::Members(engine::JsonMembers& json)
{
    json("ID", ID);
    json("Type", Type);
}

// The flags and best scores of the levels are two separate lists, and nothing here ties their
// lengths together.
void ProfileData::ChapterProgress::Members(engine::JsonMembers& json)
{
    json("ChapterId", ChapterId);
    json("HighestLevelUnlocked", HighestLevelUnlocked);
    json("LevelCompleted", LevelCompleted);
    json("LevelBestScore", LevelBestScore);
    json("Completed", Completed);
    json("HighestWaveReached", HighestWaveReached);
}

void ProfileData::Members(engine::JsonMembers& json)
{
    // Starts at 0 in a fresh record. `Migrate` compares it with `CURRENT_SCHEMA_VERSION` and
    // raises it, so a record is converted only once.
    json("SchemaVersion", SchemaVersion);
    json("BestScore", BestScore);
    json("Coins", Coins);
    json("Characters", Characters);
    json("Shurikens", Shurikens);
    json("Katanas", Katanas);
    json("Backgrounds", Backgrounds);
    // The equipped items are optional, so "nothing equipped" is kept apart from an empty id in the
    // record, though the getters of `ProfileService` return an empty string for both.
    json("CurrentCharacter", CurrentCharacter);
    json("CurrentShuriken", CurrentShuriken);
    json("CurrentKatana", CurrentKatana);
    json("BlockTypeUnlocked", BlockTypeUnlocked);
    json("PlayTimes", PlayTimes);
    json("HasShownChangeControlStyle", HasShownChangeControlStyle);
    json("NeedShowRating", NeedShowRating);
    json("IsFirstTimeShowRating", IsFirstTimeShowRating);
    json("LastTimeShowRating", LastTimeShowRating);
    json("TutorialStep", TutorialStep);
    // Kept as a number, so a file can hold one that names no style; `ProfileService::Init`
    // replaces that with `BASIC`.
    json("TypeJoystick", TypeJoystick);
    json("PowerUpSystemData", PowerUpSystemData);
    json("PowerUpRankSystemData", PowerUpRankSystemData);
    json("KatanaSystemData", KatanaSystemData);
    json("KatanaRankSystemData", KatanaRankSystemData);
    json("ItemLevels", ItemLevels);
    json("BagPool", BagPool);
    json("ChosenBag", ChosenBag);
    json("CoinRewards", CoinRewards);
    json("TimeEndCountDownWatchAds", TimeEndCountDownWatchAds);
    json("CurrentRewardAdsAmount", CurrentRewardAdsAmount);
    json("NumGameStarted", NumGameStarted);
    json("QuestEasyDone", QuestEasyDone);
    json("QuestMediumDone", QuestMediumDone);
    json("QuestHardDone", QuestHardDone);
    json("ListProgressQuest", ListProgressQuest);
    json("TimeSkipQuest", TimeSkipQuest);
    json("TimeClaimQuest", TimeClaimQuest);
    json("StartupQuestPool", StartupQuestPool);
    json("ChosenQuest", ChosenQuest);
    json("ListRewardMilestone", ListRewardMilestone);
    json("CurrentMilestoneScore", CurrentMilestoneScore);
    json("HasGotRewardFirstTime", HasGotRewardFirstTime);
    json("IsUnlockKatana", IsUnlockKatana);
    json("IsUpdateUser", IsUpdateUser);
    json("CurrentEasyQuestLevel", CurrentEasyQuestLevel);
    json("CurrentMediumQuestLevel", CurrentMediumQuestLevel);
    json("CurrentHardQuestLevel", CurrentHardQuestLevel);
    json("ChosenBackground", ChosenBackground);
    json("Stamina", Stamina);
    json("TimePreviousCountStamina", TimePreviousCountStamina);
    json("GameOverPools", GameOverPools);
    json("EndGameRewardPool", EndGameRewardPool);
    json("ChosenEndGameReward", ChosenEndGameReward);
    json("IsShowBannerActionPhase", IsShowBannerActionPhase);
    json("LoginTime", LoginTime);
    json("DailyRewardPool", DailyRewardPool);
    json("DayLogin", DayLogin);
    json("RemainEndGameRewardTime", RemainEndGameRewardTime);
    json("StartTimeEndGameReward", StartTimeEndGameReward);
    json("RewardYellowBoxInADay", RewardYellowBoxInADay);
    json("CurrentChapterId", CurrentChapterId);
    json("Chapters", Chapters);
    // When reading, the list is still empty, so testing only its contents would skip the stored
    // tokens. `GrantPurchases` would then not recognise a purchase already paid out and would add
    // its coins again. When writing, an empty list leaves the name out of the file.
    if (json.Source() || !GrantedPurchases.empty()) {
        json("GrantedPurchases", GrantedPurchases);
    }
}

} // namespace data
