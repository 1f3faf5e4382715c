#include "data/saves/GameDataService.h"
#include "data/saves/JsonService.h"
#include "foundation/C.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"

namespace {

namespace Files = C::FilePaths;
using testing::HasSubstr;

/// What the whole game's boot leaves in the data folder for a new player: the profile with the starting kit.
using FirstStartTest = GameTest;

TEST_F(FirstStartTest, AFirstStartWritesBothFiles)
{
    // What the first start writes at once, before the boot gives the new player anything.
    const std::string renewed = data::JsonService::ToJson(data::ProfileData{});
    EXPECT_THAT(renewed,
                testing::StartsWith(R"({"SchemaVersion":0,"BestScore":0,"Coins":0,"Characters":[],)"
                                    R"("Shurikens":[],"Katanas":[],"Backgrounds":[],"CurrentCharacter":null,)"));
    EXPECT_THAT(renewed, HasSubstr(R"("StartupQuestPool":null)"));

    // The first launch is written at the end of the boot, with the kit.
    EXPECT_THAT(Deciphered(Files::Profile),
                testing::StartsWith(R"({"SchemaVersion":4,"BestScore":0,"Coins":100,"Characters":["chr001"],)"));
    EXPECT_THAT(Deciphered(Files::Profile), HasSubstr(R"("IsUpdateUser":true,)"));
    EXPECT_THAT(Deciphered(Files::GameData), HasSubstr(R"("HasSaved":false)"));
}

TEST_F(FirstStartTest, ANewPlayerKilledJustAfterTheFirstStartIsStillANewOne)
{
    const std::string profile = FileText(Files::Profile).value();
    Restart([&] { PutFile(Files::Profile, profile); });
    EXPECT_TRUE(Profile().IsUpdateUser());
    EXPECT_EQ(platform::Preferences::GetInt(C::PlayerPrefKeys::CharacterTutorial), 0);
}

TEST_F(FirstStartTest, WithEveryFileDamagedTheGameStartsAnew)
{
    Profile().SetBestScore(77);
    Restart([&] {
        for (const char* file : {Files::Profile, Files::Profile_backup, Files::GameData}) {
            PutFile(file, "garbage");
        }
    });
    EXPECT_EQ(Profile().BestScore(), 0);
    EXPECT_TRUE(Profile().HasShuriken("srk001"));
    EXPECT_FALSE(G::GameDataService().HasSaved());
}

} // namespace
