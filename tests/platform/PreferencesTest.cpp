/*
 * Checks that preferences survive restarts with their types, and that edited, oversized,
 * unwritable or damaged files are dealt with. Most tests put a file in place during
 * RestartPlatform, so that the next start loads it, then read values through the static
 * Preferences calls or look at the files left in the data folder.
 */
#include "platform/Preferences.h"
#include "support/PlatformTest.h"

#include <fmt/core.h>
#include <set>

using platform::Preferences;

namespace {

using PreferencesTest = PlatformTest;

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart)
{
    Preferences::SetInt("zero", 0);
    // A float without a fraction is the hard case: it must not come back from the file as an int.
    // GetInt on it below therefore gives the fallback, -1.
    Preferences::SetFloat("whole", 1736164864.0f);
    Preferences::SetString("text", "12");
    Preferences::SetInt("gone", 1);
    RestartPlatform();
    // The key is deleted after it has been through one restart, and the second restart shows that
    // the deletion was stored too.
    Preferences::DeleteKey("gone");
    RestartPlatform();

    EXPECT_EQ(Preferences::GetInt("zero", -1), 0);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1736164864.0f);
    EXPECT_EQ(Preferences::GetString("text"), "12");
    EXPECT_EQ(Preferences::GetInt("whole", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, ACountFromAnEditedFileLeavesRoomToCountOn)
{
    RestartPlatform(
        [this] { PutFile("preferences.json", R"({"most": 2147483647, "least": -2147483648, "some": 7})"); });
    // Capped at 2^30 = 1073741824, the count can still grow by almost as much again before an int
    // overflows.
    EXPECT_EQ(Preferences::GetCount("most"), 1 << 30);
    EXPECT_EQ(Preferences::GetCount("least"), 0);
    EXPECT_EQ(Preferences::GetCount("some"), 7);
    EXPECT_EQ(Preferences::GetCount("none"), 0);
}

TEST_F(PreferencesTest, AFileOfMoreKeysThanTheGameCouldWriteIsCut)
{
    constexpr int Most = 10'000;
    RestartPlatform([this] {
        // This makes 10001 keys. The first 10000 are a_sound and pad00000 to pad09998, so pad09999
        // is the one that is cut.
        std::string text = R"({"a_sound": 1)";
        for (int key = 0; key < Most; ++key) {
            text += fmt::format(R"(, "pad{:05}": {})", key, key);
        }
        PutFile("preferences.json", text + "}");
    });
    EXPECT_EQ(Logged("keys, more than the game writes; the first 10000 are kept"), 1);
    EXPECT_EQ(Preferences::GetInt("a_sound"), 1);
    EXPECT_EQ(Preferences::GetInt("pad09998"), 9998);
    EXPECT_FALSE(Preferences::HasKey("pad09999"));
    RestartPlatform();
    EXPECT_FALSE(Preferences::HasKey("pad09999"));
    EXPECT_EQ(Preferences::GetInt("pad09998"), 9998);
}

TEST_F(PreferencesTest, AFailedWriteIsTriedAgainAtThePause)
{
    AllowError("Cannot write");
    BlockWrites("preferences.json");
    Preferences::SetInt("games", 3);
    Preferences::Save();
    EXPECT_EQ(Logged("Cannot write"), 1);

    BlockWrites("preferences.json", false);
    // No value is set after the failed save, so the pause itself has to write what is still
    // unsaved.
    Engine->SetPaused(true);
    EXPECT_THAT(FileText("preferences.json").value(), testing::HasSubstr("\"games\": 3"));
}

TEST_F(PreferencesTest, EachDamagedFileIsKeptAside)
{
    // The files are damaged in this order, and each new copy moves the older ones up by one
    // number, so the first ends as .2 and the last has no number.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"games": 3, "cut)", "preferences.json.damaged.2"},
        {R"({"games": 3, "list": []})", "preferences.json.damaged.1"},
        {"", "preferences.json.damaged"},
    };
    for (const auto& damage : cases) {
        RestartPlatform([&] { PutFile("preferences.json", damage.first); });
        // In the second case games is readable, but one value of an unsupported kind rejects the
        // whole file.
        EXPECT_FALSE(Preferences::HasKey("games"));
    }
    for (const auto& [text, copy] : cases) {
        EXPECT_EQ(FileText(copy), text);
    }
}

TEST_F(PreferencesTest, AFileDamagedAgainAndAgainKeepsOnlyItsLatestCopies)
{
    for (const std::string text : {"{1", "{2", "{3", "{4", "{5"}) {
        RestartPlatform([&] { PutFile("preferences.json", text); });
    }
    // A multiset sorts the copies for the comparison and still shows it if one text was kept
    // twice.
    std::multiset<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(""))) {
        if (entry.path().filename().string().starts_with("preferences.json.damaged")) {
            kept.insert(FileText(entry.path().filename().string()).value());
        }
    }
    EXPECT_THAT(kept, testing::ElementsAre("{3", "{4", "{5"));

    // One that is damaged in the same way again is not copied again.
    RestartPlatform([&] { PutFile("preferences.json", "{4"); });
    EXPECT_EQ(FileText("preferences.json.damaged"), "{5");
    EXPECT_EQ(FileText("preferences.json.damaged.1"), "{4");
    EXPECT_EQ(FileText("preferences.json.damaged.2"), "{3");
}

} // namespace
