/*
 * Drives the daily download of the CPC table against a loopback server and checks what it leaves
 * behind: the file, the time stamp and the stored values. Start installs a configuration holding
 * the address and its source, then calls StartIfDue, which decides from the stamp and the file
 * whether to try. Results are awaited through log lines, whose counts run on through a whole test.
 * Each test that needs a due download either has no file yet or writes an old stamp first.
 */
#include "app/CpcDownload.h"
#include "engine/core/DateTime.h"
#include "platform/Preferences.h"
#include "platform/remote/IRemoteConfigSdk.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

using app::CpcDownload;
using engine::DateTime;
using platform::Preferences;
using platform::ValueSource;

namespace {

constexpr const char* StampKey = "last_cpc_data_time";
constexpr const char* Header = "Format,Country,Platform,CPC (USD)\n";
const std::string Table = std::string(Header) + "Banner,Japan,Android,0.5\n";

struct OneValueConfig final : platform::IRemoteConfigSdk {
    void CheckDependencies(engine::Callback<platform::DependencyStatus>) override {}
    void SetDefaults(const engine::Json::Object&) override {}
    // Gives the same value for whatever key is asked, so a test sets a single address and its
    // source.
    platform::RemoteConfigValue GetValue(std::string_view) const override { return Value; }
    platform::FetchInfo LastFetch() const override { return {}; }
    void Activate(engine::Callback<>) override {}

    platform::RemoteConfigValue Value;
};

class CpcDownloadTest : public PlatformTest {
protected:
    static void Start(const std::string& url, ValueSource source = ValueSource::RemoteValue)
    {
        // The value must be in place before StartIfDue runs, since that is where the address is
        // read.
        platform::IRemoteConfigSdk::Install<OneValueConfig>().Value = {url, source};
        // Stands in for the price lookup: 0.5 for a banner in Japan and 0.01 for the rest. A
        // stored 0.01 therefore means that the lookup ran with another country or format.
        CpcDownload::StartIfDue(
            [](auto& country, auto& format, auto&) { return country + format == "JapanBanner" ? 0.5f : 0.01f; });
    }

    static std::string HoursAgo(double hours) { return DateTime::Now().AddHours(-hours).ToString(); }

    void WaitForLog(std::string_view text, int count = 1)
    {
        // The count must match exactly and covers the whole test so far, so a second wait for the
        // same text has to add the earlier count.
        ASSERT_TRUE(WaitForNetwork([&] { return Logged(text) == count; })) << text;
    }

    LoopbackServer Server;
};

TEST_F(CpcDownloadTest, ADownloadStoresTheTableTheTimeAndTheCountrysValues)
{
    Preferences::SetString("country_name", "Japan");
    Start(Server.Answer("/cpc.csv", 200, Table));
    WaitForLog("Download successfully");
    EXPECT_EQ(FileText("cpc.csv"), Table);
    EXPECT_EQ(Preferences::GetString(StampKey), DateTime::Now().ToString());
    EXPECT_EQ(Preferences::GetFloat("cpc_value_banner_android"), 0.5f);
    EXPECT_EQ(Preferences::GetFloat("cpc_value_rewarded_video_android"), 0.01f);
}

TEST_F(CpcDownloadTest, ItIsDueAfterADayOrWithoutTheFile)
{
    // An empty address fails without any network, yet the first try is still logged. A rise in
    // that count therefore tells at once that a download was due.
    const auto isDue = [&](const std::string& stamp) {
        const int before = Logged("0 time try");
        Preferences::SetString(StampKey, stamp);
        Start("");
        return Logged("0 time try") > before;
    };
    // The stamp is fresh at 23 hours, but there is no file yet, so the download is due all the
    // same.
    EXPECT_TRUE(isDue(HoursAgo(23)));
    PutFile("cpc.csv", "table");
    EXPECT_FALSE(isDue(HoursAgo(23)));
    EXPECT_TRUE(isDue(HoursAgo(25)));
    // A stamp that is no date counts as due instead of blocking the download.
    EXPECT_TRUE(isDue("yesterday"));
}

TEST_F(CpcDownloadTest, OnlyAnAddressFromTheRemoteServiceIsAsked)
{
    Start(Server.Answer("/cpc.csv", 200, "table"), ValueSource::DefaultValue);
    Start("");
    // Two starts with three tries each make six. The first has a good address but from the
    // defaults, the second has a remote source but no address.
    EXPECT_EQ(Logged("User has no connection"), 6);
    EXPECT_EQ(Logged("User has connection"), 0);
}

TEST_F(CpcDownloadTest, AFailureKeepsTheOldTableAndItsTime)
{
    const std::string stamp = HoursAgo(30);
    Preferences::SetString(StampKey, stamp);
    PutFile("cpc.csv", "old");

    Start(Server.Answer("/gone", 404, "error page"));
    WaitForLog("cpc data file error:HTTP 404", 3);
    EXPECT_EQ(Server.Requests().size(), 3u);

    // This second start is due again only because the failed one above left the 30-hour-old stamp
    // alone.
    Start(Server.Stall("/silent"));
    EXPECT_TRUE(WaitUntil([&] { return Logged("cpc data file error:Request timeout") == 3; }, 400.0f));

    EXPECT_EQ(FileText("cpc.csv"), "old");
    EXPECT_EQ(Preferences::GetString(StampKey), stamp);
    EXPECT_FALSE(Preferences::HasKey("cpc_value_banner_android"));
}

TEST_F(CpcDownloadTest, AReplyThatIsNoTableKeepsTheOldTableAndItsTimeAndIsLoggedInPart)
{
    const std::string stamp = HoursAgo(30);
    Preferences::SetString(StampKey, stamp);
    PutFile("cpc.csv", Table);
    // In turn: a login page, a header without rows, a price that is a word, a price that would
    // parse as a float but is no number, and a row whose first cell is 2 << 20 = 2,097,152
    // characters long.
    const std::string replies[] = {
        "<html>Please log in" + std::string(2000, 'x'),
        Header,
        std::string(Header) + "Banner,Japan,Android,free\n",
        std::string(Header) + "Banner,Japan,Android,nan\n",
        std::string(Header) + std::string(2 << 20, 'x') + ",Japan,Android,0.5\n",
    };
    for (const std::string& reply : replies) {
        // Each reply is tried three times and the log is not cleared in between, so the awaited
        // count goes 3, 6, 9, 12, 15.
        const int failures = Logged("cpc data file error");
        Start(Server.Answer("/cpc.csv", 200, reply));
        WaitForLog("cpc data file error", failures + 3);
    }

    EXPECT_EQ(FileText("cpc.csv"), Table);
    EXPECT_EQ(Preferences::GetString(StampKey), stamp);
    EXPECT_FALSE(Preferences::HasKey("cpc_value_banner_android"));
    // The log quotes at least 100 characters of a bad reply's filler but never 1000, which keeps a
    // huge reply from flooding it.
    EXPECT_GE(Logged(std::string(100, 'x')), 1);
    EXPECT_EQ(Logged(std::string(1000, 'x')), 0);
}

TEST_F(CpcDownloadTest, ATableThatCannotBeWrittenStillCountsAsTheDaysDownload)
{
    Preferences::SetString(StampKey, HoursAgo(30));
    PutFile("cpc.csv", "old");
    BlockWrites("cpc.csv");
    Start(Server.Answer("/cpc.csv", 200, Table));
    WaitForLog("Download successfully");

    EXPECT_EQ(Logged("Error write cpc data file"), 1);
    EXPECT_EQ(FileText("cpc.csv"), "old");
    // The stamp moves on although the write failed, so the next try waits for the next day. The
    // values are stored too, 0.01 here because the country is not set to Japan.
    EXPECT_EQ(Preferences::GetString(StampKey), DateTime::Now().ToString());
    EXPECT_EQ(Preferences::GetFloat("cpc_value_banner_android"), 0.01f);
}

} // namespace
