/*
 * Runs the save service against real files: a main record, its backup, and copies kept aside of
 * files that could not be read. Each start goes through Loaded, which reads the main file, falls
 * back to the backup and, if neither serves, writes a new record. A start that reads the main file
 * well renews the backup, while Save writes the main file. The tests therefore compare file
 * contents between starts as well as the loaded value.
 */
#include "data/saves/LocalPersistentService.h"
#include "data/saves/EncryptionUtil.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "support/PlatformTest.h"

#include <cstdlib>
#include <filesystem>
#include <set>

using namespace data;

namespace {

// The default of 5 marks a new record: a test that stores another number can tell a loaded purse
// from one made afresh.
struct Purse {
    int Coins = 5;

    void Members(engine::JsonMembers& json) { json("Coins", Coins); }
};

class LocalPersistentServiceTest : public PlatformTest {
protected:
    /// What a start of the game does.
    static LocalPersistentService<Purse> Loaded(std::string_view backup = "purse_bk")
    {
        // Each call builds a new service, so nothing but the files carries over from an earlier
        // start.
        LocalPersistentService<Purse> service("purse", true, backup);
        service.Load();
        return service;
    }

    static std::string Container(int coins) { return EncryptionUtil::Encrypt(JsonService::ToJson(Purse{coins})); }
    // A missing file or a failed decryption ends the test at value() instead of passing on as
    // empty text.
    std::string PlainText(std::string_view file) { return EncryptionUtil::Decrypt(FileText(file).value()).value(); }

    /// Runs a command in the data folder, with the save key in hexadecimal as $key.
    void Shell(std::string_view command)
    {
        PutFile("key", platform::Settings::SaveKey());
        // The doubled braces come out of fmt as the single ones of a shell function. The -v keeps
        // od from shortening repeated rows to a star, which would spoil the hexadecimal of a key
        // with equal halves.
        const std::string line =
            fmt::format("cd '{}' && hex() {{ od -An -v -tx1 | tr -d ' \\n'; }} && key=$(hex <key) && {}",
                        PathOf("").string(), command);
        ASSERT_EQ(std::system(line.c_str()), 0) << line;
    }
};

TEST_F(LocalPersistentServiceTest, TheFirstStartWritesANewRecordAndTheNextBacksItUp)
{
    auto service = Loaded();
    const auto first = FileText("purse");
    EXPECT_EQ(PlainText("purse"), R"({"Coins":5})");
    EXPECT_FALSE(FileText("purse_bk"));
    service.Save();
    EXPECT_NE(FileText("purse"), first) << "Every write has an IV of its own";

    service.Get().Coins = 80;
    service.Save();
    EXPECT_EQ(Loaded().Get().Coins, 80);
    EXPECT_EQ(PlainText("purse_bk"), R"({"Coins":80})");
}

TEST_F(LocalPersistentServiceTest, TheOpensslCommandReadsAndWritesTheContainer)
{
    Loaded();
    // The 11 bytes of {"Coins":5} are padded to one block of 16, and the IV adds 16 more: 32 bytes
    // make 44 Base64 characters, the last of them one "=".
    EXPECT_THAT(FileText("purse").value(), testing::MatchesRegex("[A-Za-z0-9+/]{43}="));
    // The container is the IV followed by the ciphertext, so tail starts at byte 17 and head takes
    // the first 16.
    Shell("openssl base64 -d -A <purse >raw && "
          "tail -c +17 raw | openssl enc -d -aes-256-cbc -K $key -iv $(head -c 16 raw | hex) >plain");
    EXPECT_EQ(FileText("plain"), R"({"Coins":5})");

    // A byte order mark, a space after the colon, an unknown member and line breaks in the Base64
    // must not stop the load.
    PutFile("plain",
            "\xEF\xBB\xBF{\"Coins\": 1234, \"Unknown\": \"long enough for the Base64 to be broken into lines\"}");
    Shell("openssl rand 16 >iv && openssl enc -aes-256-cbc -K $key -iv $(hex <iv) <plain | cat iv - | openssl base64 "
          ">purse");
    EXPECT_EQ(Loaded().Get().Coins, 1234);
}

TEST_F(LocalPersistentServiceTest, ADamagedFileIsKeptAndTheBackupTakesOver)
{
    platform::Settings::Override("save_key", std::string(32, 'k'));
    // Encrypted before the restart, while the override holds, so it does not decrypt afterwards.
    const std::string underAnotherKey = Container(1);
    RestartPlatform();
    // Both cuts break the container differently: 30 characters are no whole number of Base64
    // groups, while 24 decode to 18 bytes, the IV and two bytes of an unfinished block.
    std::vector<std::string> damages{
        "", "not Base64!", "====", Container(1).substr(0, 30), Container(1).substr(0, 24), underAnotherKey};
    // These decrypt well but hold no purse: no object, a cut text, a value of the wrong kind, and
    // no Coins member.
    for (const char* text : {"null", "[1]", "{\"Coins\":", "{\"Coins\":\"many\"}", "{\"Score\":3}"}) {
        damages.push_back(EncryptionUtil::Encrypt(text));
    }
    const std::string backup = Container(70);
    PutFile("purse_bk", backup);

    // The copies kept aside, which are only the latest few.
    const auto copies = [this] {
        std::multiset<std::string> texts;
        // Looks at one name more than the limit allows, so a copy too many would show.
        for (int i = 0; i < platform::KeptDamagedCopies + 1; ++i) {
            if (const auto text = FileText(i == 0 ? "purse.damaged" : fmt::format("purse.damaged.{}", i))) {
                texts.insert(*text);
            }
        }
        return texts;
    };
    for (const std::string& damage : damages) {
        PutFile("purse", damage);
        EXPECT_EQ(Loaded().Get().Coins, 70) << damage;
        const auto kept = copies();
        EXPECT_EQ(kept.count(damage), 1u) << damage;
        EXPECT_EQ(Loaded().Get().Coins, 70) << "A second start makes no second copy";
        EXPECT_EQ(copies(), kept);
        EXPECT_EQ(FileText("purse"), damage);
    }
    EXPECT_EQ(FileText("purse_bk"), backup);
    EXPECT_EQ(copies(), std::multiset<std::string>(damages.end() - platform::KeptDamagedCopies, damages.end()));
}

TEST_F(LocalPersistentServiceTest, ALostMainFileIsTakenFromTheBackup)
{
    auto service = Loaded();
    service.Get().Coins = 80;
    service.Save();
    // This start reads the 80 and makes the backup that the rest of the test relies on.
    Loaded();

    std::filesystem::remove(PathOf("purse"));
    EXPECT_EQ(Loaded().Get().Coins, 80);
    EXPECT_FALSE(FileText("purse")) << "As with a damaged file, the next save writes it";
    EXPECT_EQ(Loaded().Get().Coins, 80);
    EXPECT_EQ(PlainText("purse_bk"), R"({"Coins":80})");
}

TEST_F(LocalPersistentServiceTest, WithoutAUsableBackupANewRecordIsWritten)
{
    PutFile("purse_bk", "torn");
    // No backup name, a name without a file, and a file that cannot be read must all lead to the
    // default record.
    for (const char* backup : {"", "missing_bk", "purse_bk"}) {
        PutFile("purse", "burnt");
        EXPECT_EQ(Loaded(backup).Get().Coins, 5);
        EXPECT_EQ(PlainText("purse"), R"({"Coins":5})");
    }
    EXPECT_EQ(FileText("purse.damaged"), "burnt");
    EXPECT_EQ(FileText("purse_bk.damaged"), "torn");
}

TEST_F(LocalPersistentServiceTest, AFailedWriteLeavesTheOldFileWhole)
{
    AllowError("Cannot write");
    auto service = Loaded();
    service.Get().Coins = 9;
    // Blocked after the first start, which has to write the record that must survive.
    BlockWrites("purse");
    EXPECT_FALSE(service.Save());
    EXPECT_EQ(Logged("Cannot write"), 1);
    EXPECT_EQ(PlainText("purse"), R"({"Coins":5})");
}

TEST_F(LocalPersistentServiceTest, ADamagedFileIsNotReplacedUntilItsCopyExists)
{
    AllowError("Cannot write");
    PutFile("purse", "burnt");
    BlockWrites("purse.damaged");
    auto service = Loaded();
    // While the copy cannot be made, the main file holds the last trace of the old bytes, so the
    // start leaves it alone. Save makes the copy once it can.
    EXPECT_EQ(FileText("purse"), "burnt");

    BlockWrites("purse.damaged", false);
    EXPECT_TRUE(service.Save());
    EXPECT_EQ(FileText("purse.damaged"), "burnt");
}

} // namespace
