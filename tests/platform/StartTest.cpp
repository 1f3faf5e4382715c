/*
 * Checks how the platform starts: which settings apply, which errors stop it, and that one data
 * folder serves one running copy. The tests change the folder or the settings file and start
 * again, through RestartPlatform or, to choose the folder, through Platform::Start. A start that
 * must fail is expected to throw a runtime_error whose message names the cause.
 */
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/FileDescriptor.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "support/PlatformTest.h"

#include <fcntl.h>
#include <sys/file.h>

using namespace platform;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using StartTest = PlatformTest;

TEST_F(StartTest, ThePlayersSettingsOverrideTheShippedOnesKeyByKey)
{
    const std::string shippedKey = Settings::SaveKey();
    EXPECT_FALSE(Settings::IsDebugBuild());
    EXPECT_TRUE(Device::IsOnline());

    // Two keys override, and the misspelled third one is logged without stopping the start or
    // changing the save key.
    PutFile("settings.json", R"({"debug_build": true, "network": "offline", "sav_key": 1})");
    RestartPlatform();
    EXPECT_TRUE(Settings::IsDebugBuild());
    EXPECT_FALSE(Device::IsOnline());
    EXPECT_EQ(Settings::SaveKey(), shippedKey);
    EXPECT_EQ(Logged("no setting \"sav_key\""), 1);
}

TEST_F(StartTest, NoAddressIsShipped)
{
    // Searching the whole dumped text finds an address under any key, however deeply nested.
    EXPECT_THAT(engine::Json::Load("settings.json").Dump(), testing::Not(HasSubstr("://")));
}

TEST_F(StartTest, MalformedSettingsAreNamed)
{
    const std::pair<std::string, std::string> cases[] = {
        {"{", "settings.json: parse error"},
        {"[]", "settings.json: expected an object"},
        {R"({"debug_build": "yes"})", "settings.json: debug_build: expected true or false"},
        {R"({"save_key": "short"})", "settings.json: save_key: expected exactly 32"},
    };
    for (const auto& [text, message] : cases) {
        PutFile("settings.json", text);
        EXPECT_THAT([&] { RestartPlatform(); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST_F(StartTest, AnUnusableDataFolderIsNamed)
{
    PutFile("file", "");
    // A plain file, a path below a plain file and an empty path: none of them can be used as a
    // folder.
    for (const auto& folder : {PathOf("file"), PathOf("file/below"), std::filesystem::path()}) {
        RestartEngine();
        EXPECT_THAT([&] { Platform::Start({.dataFolder = folder}); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("data folder '" + folder.string())));
    }
}

TEST_F(StartTest, OnlyOneCopyRunsOnAFolder)
{
    // A flock lock belongs to the open file description, so a second open of the folder in this
    // process conflicts just as another process would. LOCK_NB makes the attempt fail at once
    // instead of waiting.
    const FileDescriptor otherCopy(::open(PathOf("").c_str(), O_RDONLY));
    const auto lock = [&] { return ::flock(otherCopy.Number(), LOCK_EX | LOCK_NB) == 0; };
    EXPECT_FALSE(lock());
    // The callback runs when the old platform has let go of the folder and the new one has not yet
    // taken it. The other copy gets the lock there, so the start must throw.
    EXPECT_THAT([&] { RestartPlatform([&] { EXPECT_TRUE(lock()); }); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(StartTest, OnlyWebAddressesAreOpened)
{
    EXPECT_TRUE(Application::OpenUrl("https://example.org/privacy"));
    for (const char* address : {"", "--help", "file:///etc/passwd", "/bin/sh"}) {
        EXPECT_FALSE(Application::OpenUrl(address)) << address;
    }
}

} // namespace
