/*
 * Drives the bridge through one level and reads what it reported back from the analytics events.
 */
#include "services/bridge/TovikBridge.h"

#include "support/SdkTest.h"

using namespace testing;

using TovikBridgeTest = SdkTest;

TEST_F(TovikBridgeTest, StartsAHostPreloadsAdsAndTracksTheAttemptsAtALevel)
{
    // Adding the component is the whole setup: within ten frames it has a host, a loaded
    // interstitial and a finished fetch.
    auto& bridge = engine::Object::Create("Bridge").Add<services::TovikBridge>();
    Frames(10);
    EXPECT_TRUE(bridge.IsInterstitialAvailable());
    EXPECT_TRUE(bridge.FetchingIsCompleted());

    AllowError("===Level data empty!");
    // No level was started, so this end is logged as an error and sends nothing.
    bridge.TrackingGameEnd("7", "chapter", 0, true);
    EXPECT_THAT(AnalyticsEvents(), Not(Contains("game_over")));

    bridge.TrackingGameStart("7", "chapter");
    bridge.TrackingGameStart("7", "chapter");
    EXPECT_THAT(ParametersOf("game_start"), ContainsRegex(R"("ID":"[0-9a-f-]{36}","level_id":"7","attempts":2)"));

    Clock.Advance(20.0);
    bridge.TriggerApplicationPause(true, "7", "chapter");
    EXPECT_THAT(ParametersOf("game_over"),
                EndsWith(R"("time_spent":20,"context":-1,"level_abandoned":1,"attempts":2})"));
    // The return restarts the clock: the end below reports 5 seconds, not 25.
    bridge.TriggerApplicationPause(false, "7", "chapter");
    Clock.Advance(5.0);
    bridge.TrackingGameEnd("7", "chapter", 0, true);
    EXPECT_THAT(ParametersOf("game_over"),
                HasSubstr(R"("time_spent":5,"context":0,"level_abandoned":0,"attempts":2,"lose_cause":"out of move")"));
}
