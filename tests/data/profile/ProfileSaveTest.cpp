/*
 * Checks that the profile and a paused run survive a restart through their encrypted JSON files.
 * The tests change state through the services or plant a file, restart, and read back either the
 * restored state or the deciphered text on disk; migration is checked on bare objects. Profile
 * changes reach the disk after a delay, and a backup takes over when the profile cannot be read.
 * Pausing and clearing write the run without that delay.
 */
#include "data/saves/EncryptionUtil.h"
#include "data/saves/GameDataService.h"
#include "data/saves/JsonService.h"
#include "foundation/C.h"
#include "platform/Settings.h"
#include "support/DataTest.h"

#include <fmt/core.h>

namespace {

namespace Files = C::FilePaths;
using data::EncryptionUtil;
using data::GameData;
using data::JsonService;
using data::ProfileData;
using engine::DateTime;
using testing::HasSubstr;

/// The profile's and the run's files as data/ alone keeps them; what the boot's seeding adds is tested in app/.
using ProfileSaveTest = DataTest;

TEST_F(ProfileSaveTest, ProgressSurvivesARestart)
{
    const DateTime rated(2024, 2, 29, 23, 59, 58);
    Profile().AddCoin(900);
    Profile().AddShuriken("srk004");
    Profile().SetCurrentShuriken("srk004");
    Profile().UpgradeItem("srk004", 0, 3);
    Profile().SetLastTimeShowRating(rated);
    Profile().SetTypeJoystick(data::JoystickType::TAP);
    Profile().AddRewardMilestone({"gold", 30, 2, 12});
    Profile().AddHasGotRewardFirstTime(true);
    Profile().ChapterProgressList().push_back({.ChapterId = 77, .Completed = true, .HighestWaveReached = 20});
    // Read after all the changes, so the expected value includes the starting balance and whatever
    // the upgrade cost.
    const int coins = Profile().Coin();

    Restart();
    EXPECT_EQ(Profile().Coin(), coins);
    EXPECT_EQ(Profile().CurrentShurikenId(), "srk004");
    EXPECT_EQ(Profile().GetItemLevel("srk004"), 3);
    EXPECT_EQ(Profile().LastTimeShowRating(), rated);
    EXPECT_EQ(Profile().GetTypeJoystick(), data::JoystickType::TAP);
    EXPECT_THAT(Profile().ListRewardMilestoneData(),
                testing::ElementsAre(ProfileData::RewardMilestone{"gold", 30, 2, 12}));
    EXPECT_EQ(Profile().HasGotRewardFirstTime(), std::vector{true});
    EXPECT_EQ(Profile().ChapterProgressList().back().HighestWaveReached, 20);
    EXPECT_EQ(Profile().StartupQuestPool()->QuestHard, Tables().StartupQuestPackage().QuestHard);
    // The comma ends the number, so a balance of 900 would not match a stored 9000.
    EXPECT_THAT(Deciphered(Files::Profile_backup), HasSubstr(fmt::format(R"("Coins":{},)", coins)));
}

TEST_F(ProfileSaveTest, AChangeIsWrittenAfterTheDelayAndAFailedWriteIsRepeated)
{
    AllowError(Files::Profile);
    Profile().SetTutorialStep(5);
    BlockWrites(Files::Profile);
    Wait(31);
    EXPECT_THAT(Deciphered(Files::Profile), HasSubstr(R"("TutorialStep":0)"));
    BlockWrites(Files::Profile, false);
    // No setter is called after the failure, so step 5 can reach the file only if the failed write
    // is tried again by itself.
    Wait(31);
    EXPECT_THAT(Deciphered(Files::Profile), HasSubstr(R"("TutorialStep":5)"));
}

TEST_F(ProfileSaveTest, ADamagedProfileIsKeptAsideAndTheBackupTakesOver)
{
    Profile().SetBestScore(77);
    Restart();
    const std::string whole = *FileText(Files::Profile);
    const std::string snapshot = *FileText(Files::GameData);
    const std::string wrongType = EncryptionUtil::Encrypt(R"({"Coins":"many"})");
    const std::string null = EncryptionUtil::Encrypt("null");
    const std::string list = EncryptionUtil::Encrypt("[1]");
    // From here on text is encrypted under another key. The three samples above must come first,
    // as they have to decipher correctly and then be refused for their content.
    platform::Settings::Override("save_key", std::string(32, 'x'));
    const std::string wrongKey = EncryptionUtil::Encrypt(R"({"BestScore":1})");

    // The last case, the run's own file, is a genuine save but not a profile.
    const std::string cases[] = {
        whole.substr(0, whole.size() / 2), "", "\x01garbage\xff", wrongKey, null, list, wrongType, snapshot};
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged);
        Restart([&] { PutFile(Files::Profile, damaged); });
        EXPECT_EQ(Profile().BestScore(), 77);
        // The unreadable profile must not be copied over the backup, which the next round depends
        // on too.
        EXPECT_THAT(Deciphered(Files::Profile_backup), HasSubstr(R"("BestScore":77)"));

        bool kept = false;
        for (const auto& entry : std::filesystem::directory_iterator(PathOf(""))) {
            const std::string name = entry.path().filename();
            // Files set aside in earlier rounds may still lie here, so the content is compared
            // along with the name.
            kept |= name.find(".damaged") != name.npos && FileText(name) == damaged;
        }
        EXPECT_TRUE(kept);
    }
}

TEST_F(ProfileSaveTest, NullListsReadAsEmpty)
{
    const std::string file = EncryptionUtil::Encrypt(
        R"({"SchemaVersion":4,"Coins":7,"Characters":null,"ItemLevels":null,"ListProgressQuest":null,)"
        R"("PowerUpRankSystemData":null,"StartupQuestPool":{"QuestEasy":null}})");
    Restart([&] { PutFile(Files::Profile, file); });
    EXPECT_EQ(Profile().Coin(), 7);
    // An item owned without a level of its own stands at the first.
    EXPECT_TRUE(Profile().AddCharacter("chr001"));
    EXPECT_EQ(Profile().GetItemLevel("chr001"), 1);
    EXPECT_EQ(Profile().CurrentBombRank(), 1);
    EXPECT_EQ(Profile().GetChosenBagId(), 0);
    EXPECT_EQ(Profile().GetQuestIDInStartupPackageByDifficult(data::QuestTier::Easy), "");
}

TEST_F(ProfileSaveTest, MigrationCarriesOldKatanaLevelsOver)
{
    auto old = JsonService::ToObject<ProfileData>(
        R"({"ItemLevels":{"ktn002":5},"KatanaSystemData":{"BasicKatanaLevel":3,"AdvancedKatanaLevel":7}})");
    // Copied before migrating, so it has the same old data, but under a version above the 4 that
    // Migrate writes. Such a profile is refused and left as it is.
    ProfileData newer = old;
    newer.SchemaVersion = 9;

    EXPECT_TRUE(old.Migrate());
    EXPECT_EQ(old.SchemaVersion, 4);
    // The basic level 3 becomes an entry for ktn001. The advanced level 7 is dropped, because
    // ktn002 already has a level of its own, 5.
    EXPECT_THAT(old.ItemLevels, testing::ElementsAre(testing::Pair("ktn001", 3), testing::Pair("ktn002", 5)));
    EXPECT_FALSE(newer.Migrate());
    EXPECT_EQ(newer.SchemaVersion, 9);
    EXPECT_EQ(newer.ItemLevels.size(), 1u);
}

TEST_F(ProfileSaveTest, APausedRunIsResumableUntilItIsCleared)
{
    // The hook fills in the run at the moment of saving, so pausing is enough to get these values
    // written.
    G::GameDataService().OnSaving = [](GameData& run) {
        run.HasSaved = true;
        run.ProgressOneGameQuest.reset();
        run.Blocks = {{.Type = data::BlockType::Tamago,
                       .Position = engine::Vec2(1.5f, -2.0f),
                       .SplitData = GameData::BlockSplit{.HasSplit = true}}};
    };
    Engine->SetPaused(true);
    // Absent optional parts are written as null instead of being left out.
    EXPECT_THAT(Deciphered(Files::GameData), HasSubstr(R"("AbsorbData":null,"InvisibleData":null,"SplitData":{)"));
    EXPECT_THAT(Deciphered(Files::GameData), HasSubstr(R"("ProgressOneGameQuest":null)"));

    Restart();
    ASSERT_TRUE(G::GameDataService().HasSaved());
    const GameData::Block& block = G::GameDataService().GetGameData().Blocks.at(0);
    EXPECT_EQ(block.Position.ToString(), "[1.5, -2, 0]");
    EXPECT_TRUE(block.SplitData.value().HasSplit);

    // Clearing writes at once: the file is read right afterwards, without a wait.
    G::GameDataService().ClearGameData();
    EXPECT_THAT(Deciphered(Files::GameData), HasSubstr(R"("HasSaved":false)"));
}

} // namespace
