/*
 * Checks two services that work on files in the data folder: a journal that appends JSON lines
 * within a size limit, and a remote configuration read from a file over built-in defaults. The
 * journal tests read the files back as text, while the configuration tests restart the platform
 * for every new file.
 */
#include "platform/analytics/JsonLinesFile.h"
#include "platform/remote/IRemoteConfigSdk.h"
#include "support/PlatformTest.h"

using namespace platform;
using namespace testing;

class LocalServicesTest : public PlatformTest {
protected:
    IRemoteConfigSdk& StartRemoteConfig(std::string_view file)
    {
        // The file is written inside the restart, after the old platform has stopped and before
        // the new one starts, so the new one finds it.
        RestartPlatform([&] { PutFile("remote_config.json", file); });
        IRemoteConfigSdk::Instance().SetDefaults({{"mode", 2}, {"banner", true}, {"url", "built-in"}});
        return IRemoteConfigSdk::Instance();
    }
};

TEST_F(LocalServicesTest, AJournalStaysBoundedAcrossRunsAndKeepsTheLatestLines)
{
    constexpr std::size_t Limit = 500;
    // A new object for every line means the limit has to hold from the size on disk, not from a
    // counter in memory. A line with a two-digit number takes 39 bytes, so 12 of them fit into
    // 500.
    for (int line = 0; line < 100; ++line) {
        JsonLinesFile("journal", Limit).Append({{"n", line}});
    }
    EXPECT_THAT(*FileText("journal"), EndsWith("{\"time\":\"2025-01-06T12:00:00Z\",\"n\":99}\n"));
    EXPECT_LE(FileText("journal")->size(), Limit);
    EXPECT_LE(FileText("journal.1")->size(), Limit);
}

TEST_F(LocalServicesTest, AJournalThatCannotBeWrittenWarnsOnce)
{
    JsonLinesFile journal("missing/journal");
    journal.Append({{"n", 1}});
    journal.Append({{"n", 2}});
    EXPECT_EQ(Logged("Cannot write missing/journal"), 1);
}

TEST_F(LocalServicesTest, TheRemoteFileOverridesTheDefaults)
{
    const IRemoteConfigSdk& remote = StartRemoteConfig(R"({"mode": 3.5, "banner": "FALSE"})");
    EXPECT_EQ(remote.GetValue("mode").Source(), ValueSource::RemoteValue);
    EXPECT_EQ(remote.GetValue("mode").DoubleValue(), 3.5);
    // The fraction is dropped: 3.5 reads as 3.
    EXPECT_EQ(remote.GetValue("mode").LongValue(), 3);
    EXPECT_FALSE(remote.GetValue("banner").BooleanValue());
    EXPECT_EQ(remote.GetValue("url").Source(), ValueSource::DefaultValue);
    EXPECT_EQ(remote.GetValue("url").StringValue(), "built-in");
    EXPECT_EQ(remote.GetValue("unknown").Source(), ValueSource::StaticValue);
}

TEST_F(LocalServicesTest, AMalformedRemoteFileIsNamedAndLeavesTheDefaults)
{
    AllowError("remote_config.json");
    // The log count carries on across the restarts, so each bad file must add exactly one error.
    int errors = 0;
    for (const char* file : {R"({"mode": 3)", "[1]", "", R"({"mode": "fast"})", R"({"banner": [true]})"}) {
        SCOPED_TRACE(file);
        const IRemoteConfigSdk& remote = StartRemoteConfig(file);
        EXPECT_EQ(Logged("remote_config.json"), ++errors);
        EXPECT_EQ(remote.GetValue("mode").LongValue(), 2);
        EXPECT_TRUE(remote.GetValue("banner").BooleanValue());
    }
}
