/*
 * Gathers fixed values for the rest of the program: screen names, tuning numbers, item ids, table
 * paths, preference keys, audio ids and file names. Nothing runs here; each value is `inline
 * constexpr`, so the header can be included in many places and still define one object. The nested
 * namespaces give short names their meaning, and some names recur: `Dojo`, `Shop` and `Tutorial`
 * are strings in `Scenes` but namespaces in `GameConfig`. The compiler does not check a string
 * against the file, key or id it refers to, so a misspelt one still builds.
 */
#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <string_view>

/// The game's constants. Many are stored in players' files, so their spelling must not change.
namespace C {

/// The names by which screens are opened.
namespace Scenes {
// Between two `const char*` values `==` compares addresses; the text is compared once one side is
// a `std::string` or `std::string_view`.
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* Gameplay = "Gameplay";
// This and `OMCPopup` are the two screens whose string differs from the constant's name, so a
// search for one does not turn up the other.
inline constexpr const char* OverPopup = "GameOver";
inline constexpr const char* OMCPopup = "OneMoreChance";
inline constexpr const char* Dojo = "Dojo";
inline constexpr const char* Pause = "Pause";
// Singular, while its prefixed counterpart below is `TarnelSettings`.
inline constexpr const char* Setting = "Setting";
inline constexpr const char* Shop = "Shop";
inline constexpr const char* NotEnoughGold = "NotEnoughGold";
inline constexpr const char* Loading = "Loading";
inline constexpr const char* UnlockEnemy = "UnlockEnemy";
inline constexpr const char* YesNo = "YesNo";
inline constexpr const char* Feedback = "Feedback";
inline constexpr const char* Rating = "Rating";
inline constexpr const char* Tutorial = "Tutorial";
inline constexpr const char* HowTo = "HowTo";
inline constexpr const char* SwitchControl = "SwitchControl";
inline constexpr const char* Warning = "Warning";
inline constexpr const char* Exit = "Exit";
inline constexpr const char* WarningRemoveDojo = "WarningRemoveDojo";
inline constexpr const char* Story = "Story";
inline constexpr const char* FreeGift = "FreeGift";
inline constexpr const char* Leaderboard = "Leaderboard";
inline constexpr const char* Quest = "Quest";
inline constexpr const char* NoticeCompleteQuest = "NoticeCompleteQuest";
inline constexpr const char* ChooseController = "ChooseController";
inline constexpr const char* RewardMilestone = "RewardMilestone";
inline constexpr const char* SpecialAttack = "SpecialAttack";
inline constexpr const char* LoadingContent = "LoadingContent";
inline constexpr const char* EndGameReward = "EndGameReward";
inline constexpr const char* OutOfStamina = "OutOfStamina";
inline constexpr const char* DailyReward = "DailyReward";
inline constexpr const char* GameplayLevel = "GameplayLevel";
inline constexpr const char* LevelComplete = "LevelComplete";
inline constexpr const char* ChapterSelect = "ChapterSelect";
inline constexpr const char* CardDraft = "CardDraft";
// The prefixed counterpart is spelt `TarnelLevelFail`, so adding the prefix to this string does
// not give its name.
inline constexpr const char* LevelFailed = "LevelFailed";
inline constexpr const char* SkillLearned = "SkillLearned";
// A screen with this prefix is separate from the one without it: `MainMenu`, `Pause`,
// `NotEnoughGold` and `YesNo` exist in both forms, and using the wrong form still compiles.
inline constexpr const char* TarnelMainMenu = "TarnelMainMenu";
inline constexpr const char* TarnelActionHUD = "TarnelActionHUD";
inline constexpr const char* TarnelWavePanel = "TarnelWavePanel";
inline constexpr const char* TarnelSkillDraft = "TarnelSkillDraft";
inline constexpr const char* SkillTest = "SkillTest";
inline constexpr const char* EnemyTest = "EnemyTest";
inline constexpr const char* EnemyTestArena = "EnemyTestArena";
inline constexpr const char* TarnelChapterComplete = "TarnelChapterComplete";
inline constexpr const char* TarnelLevelFail = "TarnelLevelFail";
inline constexpr const char* TarnelPause = "TarnelPause";
inline constexpr const char* TarnelSkillDetail = "TarnelSkillDetail";
inline constexpr const char* TarnelExitBattle = "TarnelExitBattle";
inline constexpr const char* TarnelContinuePlay = "TarnelContinuePlay";
inline constexpr const char* TarnelSettings = "TarnelSettings";
inline constexpr const char* TarnelItemDetail = "TarnelItemDetail";
inline constexpr const char* TarnelNotEnoughGold = "TarnelNotEnoughGold";
inline constexpr const char* TarnelYesNo = "TarnelYesNo";
} // namespace Scenes

namespace GameConfig {

/// The folders of the tables that differ between game modes.
inline constexpr const char* PathLoadDataBase = "Base";
// Takes the place of "{0}" in `ResourcePaths`: "Data/{0}/Levels" becomes "Data/SpeedX2/Levels".
inline constexpr const char* PathLoadDataSpeedX2 = "SpeedX2";
// The folder name is also written out in the parade paths of `ResourcePaths`, which have no "{0}";
// a renamed folder has to be changed there as well.
inline constexpr const char* PathLoadDataParade = "Parade";

/// The store id and rating address differ between releases, so these two name settings.
inline constexpr const char* IOSAppIdSetting = "ios_app_id";
inline constexpr const char* IOSRatingLinkSetting = "ios_rating_link";
// Unlike the two above, this is literal text and not the name of a setting. It opens a query with
// "?", so it belongs at the end of an address that has none yet.
inline constexpr const char* IOSReviewAction = "?action=write-review";

// A number of games, while the next constant is a number of days; both are plain `int`, so the
// compiler does not notice when they are swapped.
inline constexpr int GamesCompletedShowRating = 5;
inline constexpr int DaysShowRating = 7;
inline constexpr int TotalTutorialSteps = 7;
inline constexpr int ScoreToUnlockQuest = 100;
/// Far beyond any run's score, and far enough below the largest int that the score's sums cannot overflow.
inline constexpr int MostScore = 1 << 30;
// The fallback amount itself. `PlayerPrefKeys::RewardAdsAmount` has the same name but is the key
// under which the remote amount is kept.
inline constexpr int RewardAdsAmount = 5;
/// Score points per block strength level.
inline constexpr int BenchMark = 6800;

/// Seconds until a claimed or skipped quest is replaced.
inline constexpr double FirstCountdown = 14400.0;
// 14400 / 3600 = 4 hours, as for the other two. The three are independent, so a new waiting time
// for all quests means changing each of them.
inline constexpr double SecondCountdown = 14400.0;
inline constexpr double ThirdCountdown = 14400.0;

/// Seconds.
inline constexpr float OMCTimer = 4.0f;
// `float`, whereas the quest countdowns above are `double`; a sum of the two kinds is computed as
// `double` and narrows when put back into a `float`.
inline constexpr float FirstPowerUpDelay = 2.0f;
inline constexpr float DelayTimeBetweenLoops = 0.5f;
// Equal to `DelayTimeBetweenLoops` but not derived from it, so changing one leaves the other as it
// is.
inline constexpr float DelayTimeBetweenLoopsBlockMerger = 0.5f;

namespace ScoreToUnlockDojo {
// Score points. These are the five categories of `Dojo::ItemTabName` in another order, and the
// scores do not rise down the list (0, 50, 0, 150, 320), so match them by name and not by
// position.
inline constexpr int PowerUp = 0;
inline constexpr int Katana = 50;
inline constexpr int Shuriken = 0;
inline constexpr int Character = 150;
inline constexpr int Background = 320;
} // namespace ScoreToUnlockDojo

namespace Gun {
inline constexpr float InitAngle = -90.0f;
inline constexpr float AimSupportDecreaseAmount = 0.25f;
// Has separate x and y extents, where the other areas of effect in this header are given as one
// radius.
inline constexpr engine::Vec2 OneMoreChanceAOE{9.0f, 12.0f};
} // namespace Gun

namespace PowerUpID {
// The digits are padded to three places, so ids sort as text in the order of their numbers:
// "pw002" comes before "pw010", while "pw2" would come after "pw10".
inline constexpr const char* DoubleThrowID = "pw001";
inline constexpr const char* LevelUpID = "pw002";
inline constexpr const char* FreezeID = "pw003";
inline constexpr const char* BombID = "pw004";
inline constexpr const char* FireBreathID = "pw005";
} // namespace PowerUpID

/// Special attacks.
namespace SASystemConfig {
// A whole number of blocks, and the one `int` in this group; the rest are `float`.
inline constexpr int StartLightingBlockQuantity = 3;
inline constexpr float LightingStunTime = 3.0f;
inline constexpr float Lighting2AOERadius = 1.2f;
// Goes with `Lighting2AOERadius` above and not with the `Lighting1` value below; the digit tells
// the two attacks apart.
inline constexpr float Lighting2AOEIncreasePerTap = 0.1f;
inline constexpr float Lighting1Cooldown = 0.3f;
inline constexpr float ShakeDetectionThreshold = 0.3f;
inline constexpr float Lighting2AnimationSpeed = 1.0f;
inline constexpr float CountdownTimer = 10.0f;
inline constexpr float PauseTime = 0.5f;
} // namespace SASystemConfig

namespace SASystemConfig::Wind1 {
// `Wind2` has an `AOERadius` too, at 2.2. Keep the namespace in front of the name: with both
// namespaces pulled in by `using namespace`, the bare name is ambiguous.
inline constexpr float AOERadius = 2.5f;
inline constexpr float Velocity = 5.0f;
inline constexpr float PaddingOffset = 10.0f;
inline constexpr float DelaySummonEffectInSeconds = 0.5f;
} // namespace SASystemConfig::Wind1

namespace SASystemConfig::Wind2 {
inline constexpr float AOERadius = 2.2f;
// Values named percent are not written on one scale in this header: 0.15 here, 0.02 in `Outfit8`,
// 100 in `Outfit9`. Look at how each is used before carrying a formula from one to another.
inline constexpr float SizeIncreasePercentPerCircleFinger = 0.15f;
// An `int` beside a `float` size step, so damage grows in whole points: three circles add 3.
inline constexpr int DamageIncreasePerCircleFinger = 1;
} // namespace SASystemConfig::Wind2

/// The abilities of the characters.
namespace Outfit {

namespace Outfit1 {
// `Outfit2` repeats these three names with its own values, so the namespace alone decides which
// character's numbers are read.
inline constexpr float RopeCircleSize = 3.5f;
inline constexpr float EnergyReceive = 6.0f;
inline constexpr float EnergyScale = 1.0f;
} // namespace Outfit1

namespace Outfit2 {
inline constexpr float RopeCircleSize = 2.0f;
inline constexpr float EnergyReceive = 10.0f;
inline constexpr float EnergyScale = 1.5f;
} // namespace Outfit2

namespace Outfit3 {
inline constexpr float DecreaseFirerate = 2.8f;
} // namespace Outfit3

namespace Outfit4 {
inline constexpr int AimBounceTime = 3;
} // namespace Outfit4

namespace Outfit5 {
inline constexpr float Angle = 30.0f;
} // namespace Outfit5

namespace Outfit7 {
inline constexpr int DropCoinAmount = 1;
} // namespace Outfit7

namespace Outfit8 {
inline constexpr float Percent = 0.02f;
inline constexpr float SizeBomb = 0.2f;
inline constexpr float SizeAOE = 0.2f;
// Base and step are both `int`, so the sum stays whole: with three steps added, 20 + 3 * 1 = 23.
inline constexpr int BaseDamage = 20;
inline constexpr int DamageAdditionPerLevel = 1;
} // namespace Outfit8

namespace Outfit9 {
inline constexpr float IncreasePercent = 100.0f;
inline constexpr float EnergyCost = 35.0f;
// Hides an outer `Time` for code inside this namespace; there, the engine's clock needs its full
// name, `engine::Time`.
inline constexpr float Time = 10.0f;
} // namespace Outfit9

namespace Outfit10 {
inline constexpr float SpeedBaseShurikenIncrease = 1.4f;
} // namespace Outfit10

namespace Outfit11 {
inline constexpr float ScaleShurikenIncrease = 1.8f;
} // namespace Outfit11

} // namespace Outfit

namespace Tag {
// Tags are lower case, and comparing strings is case-sensitive: "Ball" does not equal "ball".
inline constexpr const char* Ball = "ball";
inline constexpr const char* Block = "block";
inline constexpr const char* Boundary = "boundary";
} // namespace Tag

namespace Layer {
// Shares its name with `Tag::Boundary` but is a number, so passing one where the other is expected
// fails to compile.
inline constexpr int Boundary = 11;
} // namespace Layer

namespace Shop {
inline constexpr int CoinAdditionPerLevel = 20;
// The base is ten times `CoinAdditionPerLevel`, but neither is computed from the other; changing
// one does not scale the other.
inline constexpr int BaseCoinOneMoreChance = 200;
inline constexpr int DefaultWatchAdsCoin = 50;
inline constexpr float PurchaseCoinTimeOut = 20.0f;
// In minutes, unlike the quest countdowns: 120 * 60 = 7200 seconds. Convert before comparing it
// with a time in seconds.
inline constexpr double CountdownTimeAdsInMinutes = 120.0;
} // namespace Shop

namespace Other {
inline constexpr int MinimumScoreShowPushNotif = 110;
} // namespace Other

namespace Dojo::ItemTabName {
// The strings are lower case throughout, "powerup" included, so they cannot be made from the
// constants' names without converting them.
inline constexpr const char* Katana = "katana";
inline constexpr const char* Shuriken = "shuriken";
inline constexpr const char* Character = "character";
inline constexpr const char* PowerUp = "powerup";
inline constexpr const char* Background = "background";
} // namespace Dojo::ItemTabName

/// Retired items: taken out of the catalogues and refunded.
namespace Dojo::HideItem {
// The count is part of the type. A second id without a count of 2 does not compile, while a count
// of 2 without a second id compiles and leaves an empty entry at the end.
inline constexpr std::array<std::string_view, 1> KatanasIdHidden{"ktn006"};
inline constexpr std::array<std::string_view, 1> CharactersIdHidden{"chr008"};
} // namespace Dojo::HideItem

/// Items whose price shows only once they are owned.
namespace Dojo::HidePriceItem {
// `std::string_view` compares by content, so `std::find` with an id as text works on these lists.
// "srk016" is also a tutorial reward in `Tutorial::RewardedId`.
inline constexpr std::array<std::string_view, 5> ShurikensIdHidden{"srk016", "srk017", "srk018", "srk019", "srk020"};
inline constexpr std::array<std::string_view, 2> CharactersIdHidden{"chr011", "chr012"};
// `HideItem` has lists of the same name with other contents: "ktn006" is there and not here.
// Qualify the name, since a search through the wrong list compiles just as well.
inline constexpr std::array<std::string_view, 3> KatanasIdHidden{"ktn001", "ktn004", "ktn005"};
inline constexpr std::array<std::string_view, 2> BackgroundIdHidden{"bg001", "bg003"};
} // namespace Dojo::HidePriceItem

/// The tutorial's rewards; the three arrays run in parallel.
namespace Tutorial {
// Read the arrays by one index: at 0, score 6 goes with "gold" and 30; at 1, score 12 goes with
// "srk016" and 0. Nothing checks that the lengths agree, so a new reward needs an entry in all
// three.
inline constexpr std::array RewardedScore{6, 12};
// The type is spelt out because bare literals would make this an array of `const char*`. Its count
// must therefore be raised by hand, while the two `int` arrays take theirs from the entries.
inline constexpr std::array<std::string_view, 2> RewardedId{"gold", "srk016"};
inline constexpr std::array NumReward{30, 0};
} // namespace Tutorial

} // namespace GameConfig

/// The design tables, without their ".json". "{0}" stands for the folder of the game mode.
namespace ResourcePaths {
// With the extension added, this is "Data/General/Characters.json".
inline constexpr const char* Characters = "Data/General/Characters";
inline constexpr const char* Shurikens = "Data/General/Shurikens";
inline constexpr const char* Katanas = "Data/General/Katanas";
inline constexpr const char* ShopItems = "Data/General/ShopItems";
inline constexpr const char* Enemies = "Data/General/Enemies";
inline constexpr const char* Text = "Data/General/Text";
inline constexpr const char* LocalNotifications = "Data/General/LocalNotifications";
inline constexpr const char* PowerUps = "Data/General/PowerUps";
inline constexpr const char* CoinBags = "Data/General/CoinBags";
inline constexpr const char* QuestEasy = "Data/General/QuestEasy";
inline constexpr const char* QuestMedium = "Data/General/QuestMedium";
inline constexpr const char* QuestHard = "Data/General/QuestHard";
inline constexpr const char* StartupQuest = "Data/General/StartupQuest";
// `Scenes` also has a `RewardMilestone`, as well as a `LoadingContent`, an `EndGameReward` and a
// `DailyReward`. Those are screen names and these are paths, both `const char*`, so a mix-up
// compiles.
inline constexpr const char* RewardMilestone = "Data/General/RewardMilestone";
inline constexpr const char* RewardBoxConfig = "Data/General/RewardBoxConfig";
inline constexpr const char* LoadingContent = "Data/General/LoadingContent";
inline constexpr const char* Background = "Data/General/Backgrounds";
// This and the next three need the folder filled in before use: "Base" gives
// "Data/Base/PowerUpConfig". Left as it is, the path would name a folder called "{0}".
inline constexpr const char* PowerUpConfig = "Data/{0}/PowerUpConfig";
inline constexpr const char* Levels = "Data/{0}/Levels";
inline constexpr const char* BlockConfig = "Data/{0}/BlockConfig";
inline constexpr const char* BlockInvisibleConfig = "Data/{0}/BlockInvisibleConfig";
/// Where the level editor writes, below the project folder.
inline constexpr const char* ParadeEnemiesDirectory = "/resources/Data/Parade/ParadeLevels/";
// A folder, not a table: it ends in a slash so that a file name can follow directly.
// `ParadeEnemiesDirectory` is this path with "/resources/" in front, and the two must change
// together for the editor's output to be found here.
inline constexpr const char* ParadeEnemies = "Data/Parade/ParadeLevels/";
inline constexpr const char* FilesNameParade = "Data/Parade/FilesName";
inline constexpr const char* StaminaConfig = "Data/General/Stamina";
// The file name is plural though the constant is not; the same goes for `DailyReward` and
// `Background`.
inline constexpr const char* EndGameReward = "Data/General/EndGameRewards";
inline constexpr const char* DailyReward = "Data/General/DailyRewards";
inline constexpr const char* Chapters = "Data/Chapters/Chapters";
inline constexpr const char* Wave20Config = "Data/Chapters/Wave20Config";
inline constexpr const char* SkillDefinitions = "Data/General/SkillDefinitions";
// The table's name differs from the constant's, so look for "LevelUpSystemConfig" among the data
// files.
inline constexpr const char* LevelXpConfig = "Data/General/LevelUpSystemConfig";
inline constexpr const char* SkillConfig = "Data/General/SkillConfig";
inline constexpr const char* HealthTextConfig = "Data/General/BlockHealthTextConfig";
} // namespace ResourcePaths

namespace PlayerPrefKeys {
// A changed key does not carry the old value along: what was saved under the former spelling is no
// longer found, and the setting looks as if it had not been set.
inline constexpr const char* IsEnableMusic = "is_enable_music";
inline constexpr const char* IsEnableSound = "is_enable_sound";
inline constexpr const char* NeedShowPushNotif = "need_show_push_notif";
inline constexpr const char* LastTimeShowNotif = "last_time_show_notif";
// The digit is part of the key. Without it the string is a different key, with its own stored
// value.
inline constexpr const char* FirstTimeLaunch = "first_time_launch2";
inline constexpr const char* FirstInteraction = "first_interaction";
inline constexpr const char* FirstGameOver = "first_game_over";
inline constexpr const char* FirstIAP = "first_iap";
inline constexpr const char* JoinDate = "join_date";
inline constexpr const char* JoinHour = "join_hour";
inline constexpr const char* FirstSpecialAttack = "first_active_special_attack";
inline constexpr const char* CountryCode = "country_code";
inline constexpr const char* CountryName = "country_name";
inline constexpr const char* FirstShopWatchAds = "first_shop_watch_ads";
inline constexpr const char* FirstViewShop = "first_view_shop";
inline constexpr const char* NewQuest = "new_quest";
inline constexpr const char* ControllerTutorial = "controller_tutorial";
inline constexpr const char* HelpTutorial = "help_tutorial";
inline constexpr const char* ConvertLevelPowerUp = "convert_level_powerup";
inline constexpr const char* ConvertLevelKatana = "convert_level_katana";
inline constexpr const char* IsCompensateOldUser = "compensation_old_user";
inline constexpr const char* PowerUpTutorial = "powerup_tutorial";
inline constexpr const char* KatanaTutorial = "katana_tutorial";
// Spelt without the first "h", as is "first_suriken_unlocked" below, whereas the tab name is
// "shuriken". The key therefore cannot be put together from `Dojo::ItemTabName`.
inline constexpr const char* SurikenTutorial = "suriken_tutorial";
inline constexpr const char* CharacterTutorial = "character_tutorial";
inline constexpr const char* BackgroundTutorial = "background_tutorial";
inline constexpr const char* FirstSurikentUnlocked = "first_suriken_unlocked";
inline constexpr const char* FirstCharaterUnlocked = "first_character_unlocked";
inline constexpr const char* FirstBackgroundUnlocked = "first_background_unlocked";
// The one key here that is not in lower case with underscores; keep the capitals, as they are part
// of the key.
inline constexpr const char* QuestTutorial = "QuestTutorial";
inline constexpr const char* FirstQuestComplete = "first_quest_complete";
inline constexpr const char* IsShowHandClaim = "is_show_hand_claim";
inline constexpr const char* IsBreakHighscore = "is_break_highscore";
// Reads "rewarded" where the constant says "Reward", so copy the string and do not rebuild it from
// the name.
inline constexpr const char* IsAvailableRewardMilestone = "is_available_rewarded_milestone";
inline constexpr const char* IsRewardBoxFromTutorial = "is_rewardbox_from_tutorial";
inline constexpr const char* HasStaminaSystem = "has_stamina_system";
inline constexpr const char* EarnCoinPrevGame = "earn_coin_prev_game";
inline constexpr const char* SkipBackgroundTutorial = "skip_background_tutorial";
/// Rewarded ads a day, from the remote values; `GameConfig::RewardAdsAmount` until they arrive.
inline constexpr const char* RewardAdsAmount = "reward_ads_amount";
// Of the neighbouring counters, this one and `NumberGameOfDay` are named as counts for a day;
// `NumberGameNoSpawnRewardBox` is not.
inline constexpr const char* NumberGameAppearRewardBoxOfDay = "number_game_appear_rewardbox_of_day";
inline constexpr const char* NumberGameOfDay = "number_game_of_day";
inline constexpr const char* NumberGameNoSpawnRewardBox = "number_game_no_spawn_rewardbox";
inline constexpr const char* IsFirstGamePlayInADay = "first_game_play_in_a_day";

namespace GameSession {
// The C++ namespace does not become part of a stored key, so each string carries "game_session_"
// itself; a bare "duration" could clash with another key.
inline constexpr const char* SessionOfDay = "game_session_ss_of_day";
inline constexpr const char* IsStarting = "game_session_is_starting";
inline constexpr const char* Duration = "game_session_duration";
inline constexpr const char* TotalDuration = "game_session_total_duration";
} // namespace GameSession

} // namespace PlayerPrefKeys

namespace AudioIds::Music {
inline constexpr const char* Gameplay = "shamisen_intro";
inline constexpr const char* MainMenu = "dravik_story";
// The id reads "gamplay", in the next line too. It has to match the name the track is known by, so
// a change here alone would break the lookup.
inline constexpr const char* GameplayBG_1 = "gamplay_background_1";
inline constexpr const char* GameplayBG_2 = "gamplay_background_2";
} // namespace AudioIds::Music

namespace AudioIds::Sound {
// Three ids in this list start with "sound_" and the others do not, so an id cannot be derived
// from its constant's name.
inline constexpr const char* ButtonClick = "sound_button_clicked";
inline constexpr const char* GameOver = "sound_game_over";
inline constexpr const char* OMC = "omc";
inline constexpr const char* DestroyBlock = "sound_destroy_block";
inline constexpr const char* EnergyUp = "energy_up";
inline constexpr const char* BackThrow = "back_throw";
inline constexpr const char* Bomb = "bomb";
inline constexpr const char* Freeze = "freeze";
inline constexpr const char* Invisible = "invisible";
inline constexpr const char* Teleport = "teleport";
inline constexpr const char* LevelUp = "level_up";
inline constexpr const char* MaxEnergy = "max_energy";
inline constexpr const char* KatanaSwordAttack = "katana_sword_attack";
inline constexpr const char* SpecialMoveSwipe1 = "katana_swipe_1";
inline constexpr const char* SpecialMoveSwipe2 = "katana_swipe_2";
inline constexpr const char* SpecialMoveSwipe3 = "katana_swipe_3";
inline constexpr const char* CoinDrop1 = "coin_drop_1";
inline constexpr const char* CoinDrop2 = "coin_drop_2";
inline constexpr const char* FireBreath = "fire_breath";
// The list has no "coin_drop_3". Code that picks a coin sound by number has to choose among 1, 2
// and 4.
inline constexpr const char* CoinDrop4 = "coin_drop_4";
inline constexpr const char* CoinCollect = "coin_collect";
inline constexpr const char* HittingBlock = "hitting_block";
} // namespace AudioIds::Sound

/// The player's files, relative to the data folder.
namespace FilePaths {
inline constexpr const char* Profile = "1f0e92198362183612836123873126";
// `Profile` with "_bk" added, but written out separately: if one name changes, the other does not
// follow. Under a new name, the files players already have would not be found.
inline constexpr const char* Profile_backup = "1f0e92198362183612836123873126_bk";
inline constexpr const char* GameData = "21381236817jhgjasf12783273213";
inline constexpr const char* CPCData = "cpc.csv";
} // namespace FilePaths

} // namespace C
