/*
 * Exercises the host object from its start to its end: one instance at a time, configuration
 * applied in steps, and a start that fails without stopping the game. Once running, it passes on
 * pauses, date changes, frame rate changes and ad and purchase events, and the tests subscribe to
 * these or read the journals. Much of this work is put off to a later frame, so a test has to run
 * frames between an action and its check. Sums and counts of ads are stored in the preferences.
 */
#include "services/sdk/OrvaneApp.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/analytics/LocalAttribution.h"
#include "services/sdk/ads/DummyAdManager.h"
#include "services/sdk/analytics/AnalyticsManager.h"
#include "services/sdk/config/IRemoteConfigsManager.h"
#include "support/SdkTest.h"

using namespace services::sdk;
using namespace testing;

class OrvaneAppTest : public SdkTest {
protected:
    engine::Owner Listener;
};

TEST_F(OrvaneAppTest, StartsOnceFromTheShippedConfigurationAndAppliesItThreeTimes)
{
    OrvaneApp& host = StartHost();
    int applied = 0;
    host.OnRemoteConfigsUpdated.Subscribe(&Listener, [&] { ++applied; });
    Frames(5);
    EXPECT_TRUE(host.IsAnalyticsReady());
    EXPECT_TRUE(host.IsAttributionReady());
    // The listener joins after StartHost has returned and still hears all three, so none of them
    // is raised during the call itself.
    EXPECT_EQ(applied, 3);
    EXPECT_EQ(host.AdManager().BannerPlacementId(), "banner_all");
    EXPECT_EQ(host.AdManager().InterstitialAdId(), "demo_interstitial");

    AllowError("Orvane instance is already created!");
    // The second host is refused while the first lives, and its destruction must not clear the
    // first one's place as the instance.
    StartHost().GetObject().Destroy();
    Frames();
    EXPECT_EQ(OrvaneApp::Instance(), &host);
    host.GetObject().Destroy();
    Frames();
    EXPECT_EQ(OrvaneApp::Instance(), nullptr);
}

TEST_F(OrvaneAppTest, TheRemoteAdSettingsAreTheDefaultsReadableAsAnyType)
{
    const IRemoteConfigsManager& remote = StartHost({{"use_adaptive_banner", "TRUE"}}).RemoteConfigsManager();
    EXPECT_TRUE(remote.IsFirstFetchCompleted() && remote.IsFirstFetchSuccessful());
    // The fetch already counts as complete, but values stay null until the manager is initialized
    // a few frames later.
    EXPECT_EQ(remote.GetValue("use_adaptive_banner"), nullptr);
    Frames(5);
    ASSERT_TRUE(remote.IsInitialized());

    const IConfigValue& adaptive = *remote.GetValue("use_adaptive_banner");
    // The text is not handed through: "TRUE" was read as a boolean and is written back as "True",
    // or as 1 when read as a number.
    EXPECT_EQ(adaptive.StringValue(), "True");
    EXPECT_EQ(adaptive.LongValue(), 1);
    const IConfigValue& padding = *remote.GetValue("padding_banner_x_value");
    EXPECT_EQ(padding.LongValue(), 0);
    EXPECT_FALSE(padding.BooleanValue());
    EXPECT_EQ(padding.StringValue(), "0");
    EXPECT_EQ(remote.GetValue("banner_ad_id")->StringValue(), "demo_banner");
    EXPECT_EQ(remote.GetValue("test_devices")->StringValue(), "");
    // The host's own fallbacks stand in for the unit ids under their configuration names.
    EXPECT_EQ(remote.GetValue("Mediation_android_banner_ad_id"), nullptr);
    EXPECT_GT(remote.LastSuccessfulFetchTimeStamp(), 0);
}

TEST_F(OrvaneAppTest, TheFirstFetchCanBeLeftToTheGame)
{
    int asked = 0;
    StartHost({{"auto_run_first_fetch", "false"}}).ShouldRunFirstFetchRemoteConfigs.Subscribe(&Listener, [&] {
        ++asked;
    });
    Frames(5);
    // With the automatic fetch off, the host asks its listeners once and starts nothing itself.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Logged("Start fetching Remote Configs!"), 0);
}

TEST_F(OrvaneAppTest, ABadKeyIsNamedAndTheGameGoesOnWithoutAHost)
{
    AllowError("going on without ads and analytics");
    // Each pair changes one key of a good configuration. No value at all removes the key, and the
    // last case adds a second line with the same key, since its value contains a line break.
    const ConfigChanges cases = {{"duration_session_timeout", "soon"}, {"api_endpoint", std::nullopt},
                                 {"is_log_ad_revenue", "1"},           {"event_names", "a;a"},
                                 {"android_event_tokens", "one"},      {"test_devices", "\ntest_devices="}};
    for (const auto& change : cases) {
        SCOPED_TRACE(change.first);
        StartHost({change});
        EXPECT_EQ(OrvaneApp::Instance(), nullptr);
        // The message has to name the offending key, and to do so once.
        EXPECT_EQ(Logged("] " + change.first + ": "), 1);
        // The pause, the return and the frames reach the game after the failed start and must not
        // raise further errors.
        Engine->SetPaused(true);
        Engine->SetPaused(false);
        Frames(3);
    }
    // Not one of the failed starts may have written an event.
    EXPECT_EQ(FileText("analytics.jsonl"), std::nullopt);
}

TEST_F(OrvaneAppTest, AHostWhoseStartFailedMeasuresNoFrameRate)
{
    AllowError("going on without ads and analytics");
    StartHost({{"enable_fps_counter", "true"}, {"fps_update_interval", "1"}, {"event_names", "a;a"}});
    ASSERT_EQ(OrvaneApp::Instance(), nullptr);
    // 100 frames at 30 a second last over three intervals of one second, enough for a running
    // meter to report a low rate.
    for (int frame = 0; frame < 100; ++frame) {
        Clock.Advance(1.0 / 30.0);
        Engine->Tick();
    }
    EXPECT_EQ(Logged("low performance"), 0);
}

TEST_F(OrvaneAppTest, TheFrameRateIgnoresAStoppedGameAndReportsOnlyChanges)
{
    OrvaneApp& host = StartHost({{"enable_fps_counter", "true"}, {"fps_update_interval", "1"}});
    std::vector<bool> changes;
    host.OnAppPerfChanged.Subscribe(&Listener, [&](bool low) { changes.push_back(low); });
    engine::Time::SetScale(0.0f);
    // Frames of the stopped game are left out, and at half speed the average stays near 60,
    // because frames are measured against real time and not scaled time.
    Wait(1.0f);
    engine::Time::SetScale(0.5f);
    Wait(2.5f);
    EXPECT_NEAR(host.AverageFPS(), 60, 1);
    EXPECT_THAT(changes, IsEmpty());

    engine::Time::SetScale(1.0f);
    // Three whole intervals at 30 frames a second raise one change to low, and the wait at normal
    // speed raises one change back.
    for (int frame = 0; frame < 100; ++frame) {
        Clock.Advance(1.0 / 30.0);
        Engine->Tick();
    }
    Wait(3.0f);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(OrvaneAppTest, TheSameDayOfTheNextMonthIsANewDayAndIsToldBeforeTheReturn)
{
    OrvaneApp& host = StartHost();
    Names heard;
    host.OnDateChanged.Subscribe(&Listener, [&] { heard.push_back("date"); });
    host.OnAppPaused.Subscribe(&Listener, [&](bool paused) { heard.push_back(paused ? "pause" : "return"); });
    host.OnAppQuit.Subscribe(&Listener, [&] { heard.push_back("quit"); });
    Engine->SetPaused(true);
    // 31 days lead from the 6th of January to the 6th of February: the day number is the same, so
    // the whole date has to be compared.
    Clock.Advance(31 * 86400.0);
    Engine->SetPaused(false);
    Frames(2);
    Engine->Quit();
    // The new date comes before the return, so listeners of the return already find the new day.
    // Quitting raises a pause first.
    EXPECT_THAT(heard, ElementsAre("pause", "date", "return", "pause", "quit"));
}

TEST_F(OrvaneAppTest, LoadFailuresAreToldLaterAndOnlyWhileOnline)
{
    OrvaneApp& host = StartHost();
    Names failed;
    host.evtRewardedAdFailedToLoad.Subscribe(&Listener, [&](const std::string& unit) { failed.push_back(unit); });
    host.OnRewardedAdFailedToLoad("online", "no fill");
    // The failure is passed on in the next frame, not inside the call that reports it.
    EXPECT_THAT(failed, IsEmpty());
    Frames();
    platform::Settings::Override("network", "offline");
    host.OnRewardedAdFailedToLoad("offline", "no fill");
    Frames();
    // A failure while offline is dropped, not kept for later.
    EXPECT_THAT(failed, ElementsAre("online"));
}

TEST_F(OrvaneAppTest, AdValuesAreReportedSummedInDollarsAndCountedOnceAnAd)
{
    OrvaneApp& host = StartHost();
    // The missing placement is reported as "null", and the currency is recognized as dollars in
    // lower case too.
    host.OnLogBIAdValueMediation("interstitial", "", "unit", "net", 0.25, "usd", 3);
    Frames(3);
    EXPECT_EQ(ParametersOf("bi_ad_value"),
              R"({"ad_platform":"mediation","ad_source":"net","ad_platform_unit_id":"unit","ad_format":"interstitial",)"
              R"("ad_placement":"null","estimate_value_currency":"usd","estimated_value":0.25,"precision_type":3,)"
              R"("estimate_value_in_usd":0.25})");
    // This amount is in millionths: 1'500'000 is 1.50 dollars. It belongs to the same ad as the
    // value above, so the count stays at one.
    host.OnInterstitialAdPaid("end", "unit", "net", 1'500'000, "USD", 3);
    Frames();
    EXPECT_EQ(host.AnalyticsManager().InterstitialAdNumber(), 1);

    // Closing ends the ad, so the next value counts as a second one.
    host.OnInterstitialAdClosed("end", "unit", VideoAdType::InterNormal);
    host.OnLogBIAdValueMediation("interstitial", "end", "unit", "net", 9.0, "EUR", 3);
    host.OnLogBIAdValueMediation("rewarded_video", "end", "unit", "net", 0.5, "USD", 3);
    EXPECT_EQ(host.AnalyticsManager().InterstitialAdNumber(), 2);
    // 0.25 + 1.50 = 1.75. The 9 euros count as an ad but are not added, since only dollars are
    // summed; the rewarded 0.50 goes only into the total of all ads, 2.25.
    EXPECT_EQ(platform::Preferences::GetFloat("INTERSTITIAL_AD_CUM_VALUE_USD"), 1.75f);
    EXPECT_EQ(platform::Preferences::GetFloat("AD_CUM_SUM_VALUE_USD"), 2.25f);

    host.OnLogAdRevenue(0.5, "net", "unit", "end");
    Clock.Advance(86400.0);
    Frames();
    // The number of interstitials starts again with the new day.
    EXPECT_EQ(host.AnalyticsManager().InterstitialAdNumber(), 0);
    EXPECT_THAT(Journal(platform::LocalAttribution::FileName, "ad_revenue"), SizeIs(1));
}

TEST_F(OrvaneAppTest, APurchaseIsReportedWithTheReceiptsOrderIdAndAttributedOnce)
{
    // A receipt nests JSON as text twice: the purchase inside the payload, the payload inside the
    // receipt. The order id is found only by parsing each layer in turn.
    const std::string purchase = R"({"orderId":"order.7"})";
    const std::string payload = engine::Json(engine::Json::Object{{"json", purchase}}).Dump();
    const std::string receipt = engine::Json(engine::Json::Object{{"Payload", payload}}).Dump();
    OrvaneApp& host = StartHost();
    host.TrackPurchaseRevenue({"coins", 1.5f, "EUR", "txn", receipt}, "Coins", "sku", "shop");
    host.LogAttributionRevenue();
    Frames(3);
    // The receipt's order id takes the place of the "txn" given with the purchase.
    EXPECT_THAT(ParametersOf("bi_business_event"),
                EndsWith(R"("transaction_id":"order.7","event_source_screen_class":"shop","promo_code":"null"})"));
    // The purchase and the explicit call after it together make a single attribution event.
    EXPECT_THAT(AttributionEvents(), ElementsAre("purchase"));
    // A payload without the receipt around it lacks the outer layer, so the fallback text is
    // returned.
    EXPECT_EQ(OrvaneApp::GetOrderIdAndroid(payload), "unknow");
}

TEST_F(OrvaneAppTest, TheIdleAdManagerAnswersEveryShowAndWait)
{
    DummyAdManager ads(false, "banner", "interstitial");
    int refusals = 0;
    // The open parameter list lets one lambda serve callbacks with different arguments; it counts
    // those told that nothing was shown.
    const auto count = [&](bool shown, auto...) { refusals += shown ? 0 : 1; };
    ads.ShowRewardedAd("place", {}, count, true);
    ads.ShowRewardedAd("place", "unit", {}, count, true);
    ads.ShowInterstitial("place", {}, true);
    Await(ads.WaitForInterstitialAdLoadedAndCallback(count, 5.0f));
    // Two rewarded shows and one wait answer. The interstitial has an empty callback, which must
    // not be called.
    EXPECT_EQ(refusals, 3);

    int updates = 0;
    ads.OnBannerDidUpdateConfigs.Subscribe(&Listener, [&] { ++updates; });
    ads.RefreshBannerConfigs("", 0, 0, false);
    ads.RefreshBannerConfigs("", 4, 0, false);
    // The first refresh repeats the values already set and raises nothing; only the changed margin
    // does.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(ads.BannerAdId(), "banner");
}
