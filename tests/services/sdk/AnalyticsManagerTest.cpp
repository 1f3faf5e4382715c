/*
 * Checks which user properties and events the analytics manager sends, and when. The tests move
 * the clock during a pause, between frames or across a restart, then read what was written to the
 * analytics and attribution journals. Stored counts and dates outlive a restart, and so do the
 * journals unless a test empties them. The last two tests act before the host is ready, to show
 * that early events are queued rather than lost.
 */
#include "services/sdk/analytics/AnalyticsManager.h"

#include "engine/scene/Object.h"
#include "platform/Application.h"
#include "platform/Preferences.h"
#include "platform/analytics/LocalAttribution.h"
#include "services/sdk/OrvaneApp.h"
#include "services/sdk/analytics/AttributionAnalyticsAgent.h"
#include "support/SdkTest.h"

using namespace services::sdk;
using namespace testing;

class AnalyticsManagerTest : public SdkTest {
protected:
    // Seconds away from which a return opens a new session.
    static constexpr double Timeout = 1800.0;
    static constexpr double Day = 86400.0;

    AnalyticsManager& Start(const ConfigChanges& changes = {})
    {
        AnalyticsManager& manager = StartHost(changes).AnalyticsManager();
        // The host becomes ready within these frames; before that, events are only queued.
        Frames(5);
        return manager;
    }

    // The clock moves while the game is paused, so the time counts as absence, and the last frame
    // lets the return be handled.
    void StayAway(double seconds)
    {
        Engine->SetPaused(true);
        Clock.Advance(seconds);
        Engine->SetPaused(false);
        Frames();
    }
};

TEST_F(AnalyticsManagerTest, TheUserIsDescribedOnceAnInstall)
{
    EXPECT_EQ(Start().SessionCount(), 1);
    const std::string version = "Version=" + std::string(platform::Application::Version());
    EXPECT_THAT(UserProperties(),
                UnorderedElementsAre("Device=Phone_360_640", "JoinDate=20250106", version, "RetainedDays=0",
                                     "LimitedAdTracking=True", "Mediasource=Organic"));
    EXPECT_THAT(AttributionEvents(), IsEmpty());

    // The journal is emptied during the restart, so the checks below see only what the second run
    // writes.
    RestartPlatform([this] { PutFile("analytics.jsonl", ""); });
    const AnalyticsManager& manager = Start();
    // The restart came well within the timeout, so it continues the first session.
    EXPECT_EQ(manager.SessionCount(), 1);
    EXPECT_EQ(manager.PlayerInfo().JoinDate, "20250106");
    EXPECT_THAT(UserProperties(), ElementsAre("LimitedAdTracking=True"));
}

TEST_F(AnalyticsManagerTest, ReturnsAfterTheTimeOutAreSessionsWithMilestones)
{
    const AnalyticsManager& manager = Start();
    StayAway(Timeout - 2.0);
    EXPECT_EQ(manager.SessionCount(), 1);
    // The check for failures ends the loop if a return fails to open a session and the count
    // stands still.
    while (manager.SessionCount() < 14 && !HasFailure()) {
        const int before = manager.SessionCount();
        StayAway(Timeout);
        EXPECT_EQ(manager.SessionCount(), before + 1);
    }
    EXPECT_THAT(AttributionEvents(), ElementsAre("second_d1", "second_d2", "loyal", "session_10"));
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("LoyalUsers", "start_10th_session"));
}

TEST_F(AnalyticsManagerTest, ARetentionDayIsReportedOnceWhetherReachedRunningOrAtAStart)
{
    Start();
    // The clock starts at noon, so this return falls on the evening of the second day after the
    // install.
    StayAway(2.25 * Day);
    // Only 2.75 days have passed, but midnight has too, and days are counted by date: this is day
    // 3, reached while the game runs. The restart on the same day must not report it again.
    Clock.Advance(0.5 * Day);
    Frames();
    RestartPlatform();
    Start();
    RestartPlatform([this] { Clock.Advance(4 * Day); });
    // Four more days make 6.75, which by date is day 7, found this time at the start.
    EXPECT_EQ(Start().RetainedDays(), 7);
    // The second session came on day 2, too late for second_d1; a second session on the install
    // day earns both.
    EXPECT_THAT(AttributionEvents(), ElementsAre("second_d2", "day_3", "day_7", "loyal"));
    EXPECT_THAT(UserProperties(), IsSupersetOf({"RetainedDays=2", "RetainedDays=3", "RetainedDays=7"}));
}

TEST_F(AnalyticsManagerTest, GamesAndInterstitialsReachTheirMilestones)
{
    const std::string names = "finish_1st_game_d1;finish_2nd_game;finish_5th_games;view_30_inters_in_3_days";
    // Names and tokens are paired by position, so finish_2nd_game is attributed as "2".
    AnalyticsManager& manager = Start({{"event_names", names}, {"android_event_tokens", "1;2;5;30"}});
    // Starting from 27, the 30th view falls in the third round, after the second game and before
    // the fifth, which gives the order below.
    platform::Preferences::SetInt("VIEW_INTERSTITIAL_COUNT", 27);
    for (int game = 0; game < 5; ++game) {
        manager.LogFinishedGameCount();
        manager.LogViewInterstitialAd();
    }
    EXPECT_THAT(AttributionEvents(), ElementsAre("1", "2", "30", "5"));
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("finish_3rd_game", "finish_5th_games"));
}

TEST_F(AnalyticsManagerTest, EarlyEventsWaitKeepTheirOrderAndHaveLongTextsCut)
{
    OrvaneApp& host = StartHost();
    AnalyticsManager& manager = host.AnalyticsManager();
    // 100 characters but 101 bytes, since the last letter takes two: the limit counts characters
    // and never splits one.
    const std::string kept = std::string(99, 'a') + "é";
    manager.TrackSceneName("Home", "Menu");
    manager.TrackEventWithParameters("early", {{"n", 2}, {"text", kept + "cut"}, {"none", {}}}, true);
    EXPECT_THAT(AnalyticsEvents(), IsEmpty());

    host.WaitToAnalyticsReady([&] { manager.TrackEvent("late", true); });
    Frames(3);
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("early", "screen_view", "late"));
    EXPECT_EQ(ParametersOf("early"), R"({"n":2,"text":")" + kept + R"(","none":""})");
    // The log shows the text uncut and the missing value as null, while the event carries the cut
    // text and an empty string.
    EXPECT_EQ(Logged("[EA] early { n=2, text=" + kept + "cut, none=null }"), 1);
    EXPECT_THAT(AttributionEvents(), IsEmpty());
}

TEST_F(AnalyticsManagerTest, AQueuedAttributionEventKeepsItsParameters)
{
    // The host is not initialized yet, so the agent has to hold the event together with its
    // parameters.
    auto& host = engine::Object::Create("OrvaneApp").Add<OrvaneApp>();
    AttributionAnalyticsAgent agent({"won"}, {"token"}, host);
    agent.LogEventWithParameters("won", {{"wave", 3}});
    Frames();
    EXPECT_THAT(AttributionEvents(), IsEmpty());

    host.Initialize();
    Frames(3);
    const auto events = Journal(platform::LocalAttribution::FileName, "event");
    ASSERT_THAT(events, SizeIs(1));
    // The number was logged as 3 and reaches attribution as text.
    EXPECT_EQ(events[0].At("parameters").Dump(), R"({"wave":"3"})");
}
