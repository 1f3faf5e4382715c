/*
 * Checks what the boot gives a player's profile: the starting kit for a new one, the conversion of
 * an older installation, and backgrounds earned by an old best score. The fixture has already
 * booted the game once, so a test changes the profile or the preferences and then restarts or
 * calls the seeding step directly. Guards in the preferences keep each step from running twice,
 * while its results live in the profile file. Two tests put back the file as it stood right after
 * the step, to show that results and guards survive together.
 */
#include "app/ProfileSeeding.h"

#include "foundation/C.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"

namespace {

namespace Keys = C::PlayerPrefKeys;
namespace Seeding = app::ProfileSeeding;
using data::ProfileData;
using platform::Preferences;

using ProfileSeedingTest = GameTest;

TEST_F(ProfileSeedingTest, ANewPlayerGetsTheKitOnce)
{
    // The expected values come from the kit's own defaults, so a change to those needs no change
    // here.
    const Seeding::StartingKit kit;
    EXPECT_TRUE(G::IsInitialized());
    EXPECT_EQ(Profile().GetCurrentCharacter()->Id, kit.DefaultCharacterId);
    EXPECT_EQ(Profile().GetCurrentShuriken().Id, kit.DefaultShurikenId);
    ASSERT_TRUE(Profile().GetCurrentKatana());
    ASSERT_TRUE(Profile().GetCurrentBackground());
    EXPECT_FALSE(Profile().HasShuriken("srk002"));
    EXPECT_EQ(Profile().Coin(), kit.Coin);
    EXPECT_TRUE(Profile().IsMaxCapacityStamina());
    EXPECT_EQ(Preferences::GetInt(Keys::IsCompensateOldUser), 2);
    EXPECT_EQ(Preferences::GetInt(Keys::QuestTutorial), 0);

    // Coins and stamina are used up so that a kit given a second time would show after the
    // restart.
    Profile().ConsumeCoin(kit.Coin);
    Profile().CostStaminaPerGamePlay();
    Restart();
    EXPECT_EQ(Profile().Coin(), 0);
    EXPECT_FALSE(Profile().IsMaxCapacityStamina());
}

TEST_F(ProfileSeedingTest, AKitThatIsNotFreeIsAnError)
{
    // Each call changes one id and leaves the others at their defaults, so the error can be traced
    // to that id.
    EXPECT_THROW(Seeding::InitSuperProfile({.DefaultCharacterId = "chr002"}), engine::InvalidOperation);
    EXPECT_THROW(Seeding::InitSuperProfile({.DefaultShurikenId = "srk002"}), engine::InvalidOperation);
    EXPECT_THROW(Seeding::InitSuperProfile({.DefaultKatanaId = "ktn002"}), engine::InvalidOperation);
}

TEST_F(ProfileSeedingTest, AnOlderInstallationIsConvertedOnce)
{
    // The fixture's first boot has set these guards. Without deleting them the conversions would
    // be skipped at the restart.
    for (const char* key : {Keys::IsCompensateOldUser, Keys::ConvertLevelPowerUp, Keys::ConvertLevelKatana}) {
        Preferences::DeleteKey(key);
    }
    RestartWith([](ProfileData& profile) {
        profile.IsUpdateUser = false;
        // Older profiles spell the katana ids "tkn"; the conversion must rename both the owned
        // list and the current one to "ktn".
        profile.Katanas = {"tkn001", "tkn003"};
        profile.CurrentKatana = "tkn003";
        profile.PowerUpSystemData.BombLevel = 12;
    });
    EXPECT_EQ(Preferences::GetInt(Keys::IsCompensateOldUser), 1);
    EXPECT_EQ(Profile().CurrentKatanaId(), "ktn003");
    EXPECT_TRUE(Profile().HasKatana("ktn001"));
    EXPECT_FALSE(Profile().HasKatana("tkn001"));
    EXPECT_EQ(Preferences::GetInt(Keys::QuestTutorial), 2);

    const float oldRadius = 12 * Tables().PowerUpConfig().BombConfig.OldRadiusAdditionPerLevel;
    const float step = Tables().BombRadiusAdditionPerLevel();
    const float size = Tables().GetBombSize();
    // The gain over the base size, plus one step, is compared with the old radius of 12 levels.
    // Rounding to whole steps can miss by half a step, and 0.51 leaves room for float error.
    EXPECT_NEAR(size - Tables().PowerUpConfig().BombConfig.Size + step, oldRadius, step * 0.51f);

    // Killed right after the boot, with the conversions' guards already on disk.
    const auto bomb = std::pair(Profile().CurrentBombRank(), Profile().CurrentBombLevel());
    // Read before the restart, so it holds just what the boot itself wrote. Equal rank, level and
    // size afterwards show that the converted values were already in it.
    const std::string profile = FileText(C::FilePaths::Profile).value();
    Restart([&] { PutFile(C::FilePaths::Profile, profile); });
    EXPECT_EQ(Preferences::GetInt(Keys::IsCompensateOldUser), 2);
    EXPECT_EQ(std::pair(Profile().CurrentBombRank(), Profile().CurrentBombLevel()), bomb);
    EXPECT_EQ(Tables().GetBombSize(), size);
}

TEST_F(ProfileSeedingTest, AnOldBestScoreEarnsBackgroundsOnce)
{
    // A guard of 0 lets the grant run and 1 stops it. The profile carries over between calls, so a
    // background once earned stays true in the later results.
    const auto bootWith = [&](int score, bool due) {
        Preferences::SetInt(Keys::SkipBackgroundTutorial, due ? 0 : 1);
        Profile().SetBestScore(score);
        Seeding::GrantEarnedBackgrounds();
        return std::pair(Profile().HasBackground("bg001"), Profile().HasBackground("bg003"));
    };
    EXPECT_EQ(bootWith(320, true), std::pair(false, false));
    EXPECT_EQ(bootWith(1490, true), std::pair(true, false));
    // The score would be enough for "bg003", but the guard is set. "bg001" is still owned from the
    // call before.
    EXPECT_EQ(bootWith(1491, false), std::pair(true, false));
    // The same score with the guard cleared earns "bg003", which puts its threshold just above
    // 1490.
    EXPECT_EQ(bootWith(1491, true), std::pair(true, true));

    // Killed right after the grant, with its guard already on disk.
    const std::string profile = FileText(C::FilePaths::Profile).value();
    Restart([&] { PutFile(C::FilePaths::Profile, profile); });
    EXPECT_TRUE(Profile().HasBackground("bg003"));
}

} // namespace
