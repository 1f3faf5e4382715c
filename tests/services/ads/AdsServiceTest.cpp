/*
 * Plays the ads service against a local mediation whose ads are cards on the screen, closed by
 * tapping their buttons. The fixture records the rewarded events in the order they arrive and,
 * apart from them, whether each offered video paid. Boot starts the host and requests the first
 * ads, so the tests call it before they expect anything to show. The tests then move the clock,
 * the settings or the stored time of the last interstitial and look at what is shown, heard or
 * refused.
 */
#include "services/ads/AdsService.h"

#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Query.h"
#include "foundation/G.h"
#include "foundation/screens/Screen.h"
#include "kit/Kit.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/ads/DemoAdCard.h"
#include "platform/ads/LocalAdMediation.h"
#include "services/ads/RewardedVideo.h"
#include "services/ads/TarnelAds.h"
#include "services/ads/TarnelBanner.h"
#include "services/sdk/OrvaneApp.h"
#include "support/SdkTest.h"

using namespace services;
using namespace testing;
using engine::ui::FindControl;
using engine::ui::VisibleTexts;
using foundation::ControllerSupporter;
using platform::DemoAdCard;
using platform::Settings;

class AdsServiceTest : public SdkTest {
protected:
    AdsServiceTest()
    {
        // The service is initialized before the listeners are added and before a test can start a
        // host.
        Await(Ads.Initialize());
        Ads.AddRewardAdStartedEvent(&Listener, [this] { Heard.push_back("started"); });
        Ads.AddRewardedAdShowingEvent(&Listener, [this] { Heard.push_back("showing"); });
        Ads.AddRewardedAdReceivedRewardEvent(&Listener, [this] { Heard.push_back("reward"); });
        Ads.AddRewardedAdClosedEvent(&Listener, [this] { Heard.push_back("closed"); });
    }

    void Boot(const ConfigChanges& changes = {})
    {
        // The settings a test overrides before Boot already apply to these first loads, which is
        // how the test without fill gets its first failure.
        StartHost(changes);
        Ads.SetAutoLoadAndShowBanner(true);
        TarnelBanner::Install();
        Ads.LoadInterstitial();
        Ads.LoadRewardedAd();
        Frames(5);
    }

    void Press(std::string_view control)
    {
        Frames(2);
        Tap(FindControl(control).value().point);
        Frames(3);
    }

    // The returned value tells only that a show began. Whether it was earned arrives later in
    // Results, so a skipped video returns true here and adds false there.
    bool Offer()
    {
        return RewardedVideo::TryShow(&Listener, "reward_reroll", [this](bool earned) { Results.push_back(earned); });
    }

    // The banner rules go by the name of the screen's object, so a blank controller can stand for
    // any screen.
    static foundation::Controller& Screen(const char* name)
    {
        struct Blank : foundation::Controller {};
        return engine::Object::Create(name).Add<Blank>();
    }

    static bool BannerShows() { return std::ranges::count(VisibleTexts(), "DEMO AD") > 0; }

    // Members are built in this order: the mediation is installed before the service is made, and
    // the listener and lists exist before the constructor body subscribes with them.
    platform::LocalAdMediation& Mediation = platform::IAdMediationSdk::Install<platform::LocalAdMediation>();
    IAdsService& Ads = G::Provide<IAdsService>(std::make_unique<AdsService>());
    engine::Owner Listener;
    Names Heard;
    std::vector<bool> Results;
};

TEST_F(AdsServiceTest, AVideoWatchedToTheEndPaysOnceEachTimeEvenInAFrozenGame)
{
    Boot();
    int impressions = 0;
    sdk::OrvaneApp::Instance()->evtRewardedAdPaid.Subscribe(&Listener, [&] { ++impressions; });
    // With game time frozen, the card's countdown and the reward must run on real time.
    engine::Time::SetScale(0.0f);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(Offer());
        Wait(DemoAdCard::RewardedSeconds + 1.0f);
        Press(round == 0 ? "CloseAd" : "Continue");
        // Exchanging Heard for an empty list checks each round by itself, so an event told twice
        // or late shows up in the round where it lands.
        EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("started", "showing", "reward", "closed"));
    }
    EXPECT_THAT(Results, ElementsAre(true, true, true));
    EXPECT_EQ(impressions, 3);
}

TEST_F(AdsServiceTest, SkippedFailedAndStaleVideosCloseOncePayNothingAndAreReplaced)
{
    Boot();
    ASSERT_TRUE(Offer());
    Press("CloseAd");
    // The wait runs past the moment the reward would have been due, to prove that a closed card
    // cannot pay afterwards.
    Wait(DemoAdCard::RewardedSeconds + 1.0f);
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("started", "showing", "closed"));

    Settings::Override("ads_display_failure", true);
    ASSERT_TRUE(Offer());
    Frames(5);
    // A video that fails to display was never started or showing, yet it must still close, or the
    // game would wait for it forever.
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("closed"));

    Mediation.ExpireAds();
    ASSERT_TRUE(Offer());
    Frames(5);
    EXPECT_THAT(Heard, ElementsAre("closed"));
    EXPECT_THAT(Results, ElementsAre(false, false, false));
    // Nobody asked for this load: the service replaces a rewarded video by itself once the old one
    // is gone.
    EXPECT_TRUE(Mediation.IsReady(platform::FullscreenFormat::Rewarded, "demo_rewarded"));

    // Expiry takes the waiting interstitial too, and that one comes back only when it is
    // requested.
    EXPECT_FALSE(Ads.IsInterstitialLoaded());
    Ads.LoadInterstitial();
    Frames(2);
    EXPECT_TRUE(Ads.IsInterstitialLoaded());
}

TEST_F(AdsServiceTest, WithoutFillAShowClosesAndLoadsBackOffUntilOneSucceeds)
{
    Settings::Override("ads_no_fill", true);
    std::vector<int> gaps;
    float previous = engine::Time::Now();
    Ads.AddRewardedAdLoadFailedEvent(&Listener, [&] {
        // Whole seconds since the previous failure; the exchange stores the present time as the
        // start of the next gap.
        gaps.push_back(static_cast<int>(engine::Time::Now() - std::exchange(previous, engine::Time::Now())));
    });
    Boot();
    EXPECT_FALSE(Offer());
    Ads.ShowRewardedAd();
    // The refused offer and the direct show together raise a single closed event.
    EXPECT_THAT(Heard, ElementsAre("closed"));
    // The delays double up to 64 and stay there. The gaps add up to 190 seconds, so a wait of 195
    // covers these eight failures and ends well before the next, due at 254.
    Wait(195.0f);
    EXPECT_THAT(gaps, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));

    Settings::Override("ads_no_fill", false);
    // The next attempt is never more than 64 seconds away, so 65 are enough to see it succeed.
    EXPECT_TRUE(WaitUntil([&] { return Ads.IsRewardedAdLoaded(); }, 65.0f));
}

TEST_F(AdsServiceTest, TheCardKeepsTheFingerAndTheBackKeyFromTheGame)
{
    Boot();
    // The game's own pointer is off, and the card's close button must still answer the tap below.
    engine::ui::Pointer::SetEnabled(false);
    Ads.ShowInterstitial();
    engine::Input::FeedKey(engine::Key::Back);
    engine::Input::FeedDown({0, 0});
    Frames();
    // Both were fed before the frame, so the card has to take them before the game can read them.
    EXPECT_FALSE(engine::Input::WasPressed(engine::Key::Back));
    EXPECT_FALSE(engine::Input::IsTouching());
    engine::Input::FeedUp();

    Press("CloseAd");
    engine::Input::FeedKey(engine::Key::Back);
    Frames();
    EXPECT_TRUE(engine::Input::WasPressed(engine::Key::Back));
}

TEST_F(AdsServiceTest, AnInterstitialWaitsForTheWarmUpAndTheGapSinceAnyFullScreenAd)
{
    Boot();
    int continued = 0;
    // The continuation must run exactly once for each call: at once when the gate refuses,
    // otherwise when the ad is closed.
    const auto leave = [&] { TarnelAds::TryShowInterstitial("inter_gameover_classic", [&] { ++continued; }); };
    leave();
    EXPECT_EQ(continued, 1);
    // The few frames since Boot add less than half a second, so the session is still 899 whole
    // seconds long.
    Clock.Advance(899.5);
    EXPECT_EQ(Ads.DescribeInterstitialGate(), "warmup|session_s=899|need_s=900");
    Clock.Advance(1.0);
    // Here since_s=-1 means that no full-screen ad has been shown yet.
    EXPECT_EQ(Ads.DescribeInterstitialGate(), "ok|session_s=900|since_s=-1");

    leave();
    EXPECT_EQ(continued, 1);
    Press("CloseAd");
    EXPECT_EQ(continued, 2);
    Ads.MarkInterstitialShown();
    Clock.Advance(179.0);
    EXPECT_EQ(Ads.DescribeInterstitialGate(), "cooldown|since_s=179|need_s=180");
    Clock.Advance(1.0);
    EXPECT_TRUE(Ads.CanShowInterstitial());

    Ads.ShowInterstitial();
    Press("CloseAd");
    // A show without a continuation must not run the one left from the show before it.
    EXPECT_EQ(continued, 2);
    EXPECT_FALSE(Ads.CanShowInterstitial());
    platform::Preferences::SetString(AdsService::KEY_LAST_INTERSTITIAL_TIME, "soon");
    // A stored time that is not a number counts as no showing at all, so it cannot block ads.
    EXPECT_TRUE(Ads.CanShowInterstitial());
    platform::Preferences::SetString(AdsService::KEY_LAST_INTERSTITIAL_TIME, "-1");
    // Any stored time but 0 is a last showing, however far back.
    EXPECT_THAT(Ads.DescribeInterstitialGate(), AllOf(StartsWith("ok|"), Not(EndsWith("|since_s=-1"))));
    platform::Preferences::SetString(AdsService::KEY_LAST_INTERSTITIAL_TIME, "-9223372036854775808");
    // Subtracting the smallest 64-bit time from now would overflow, so the difference is held at
    // the largest value.
    EXPECT_THAT(Ads.DescribeInterstitialGate(), EndsWith("|since_s=9223372036854775807"));
    ASSERT_TRUE(Offer());
    Press("CloseAd");
    // The rewarded video was skipped, but it was a full-screen ad, so the gap starts again.
    EXPECT_FALSE(Ads.CanShowInterstitial());

    // A last showing stored under a clock set years ahead counts as now: the gap runs from now.
    platform::Preferences::SetString(AdsService::KEY_LAST_INTERSTITIAL_TIME, "2114380800");
    EXPECT_EQ(Ads.DescribeInterstitialGate(), "cooldown|since_s=0|need_s=180");
    Clock.Advance(180.0);
    EXPECT_TRUE(Ads.CanShowInterstitial());
}

TEST_F(AdsServiceTest, TheBannerFollowsTheScreensAfterFiveMinutesAndKeepsClearOfControls)
{
    Boot();
    auto& menu = Screen("TarnelMainMenu");
    auto& canvas = kit::ScreenCanvas(menu.GetObject());
    kit::Tab(kit::TabBar(canvas), "Shop", "ui/shop");
    // Raises the event a real screen would raise and tells whether the banner shows two frames
    // later.
    const auto open = [&](foundation::Controller& screen) {
        ControllerSupporter::OnOpen().Raise(screen);
        Frames(2);
        return BannerShows();
    };
    EXPECT_FALSE(open(menu));
    Clock.Advance(300.5);
    // Half a second past 300 is not enough; the banner appears once the session has passed 301
    // seconds.
    EXPECT_FALSE(open(menu));
    Clock.Advance(0.5);
    EXPECT_TRUE(open(menu));

    auto& dialog = Screen("TarnelItemDetail");
    // The topmost screen decides, so a dialog hides the banner of the menu beneath it and closing
    // the dialog brings it back.
    EXPECT_FALSE(open(dialog));
    ControllerSupporter::OnClose().Raise(dialog);
    EXPECT_TRUE(BannerShows());
    EXPECT_FALSE(open(Screen("GameplayLevel")));
    auto& levelFail = Screen("TarnelLevelFail");
    EXPECT_TRUE(open(levelFail));
    // A screen opened twice takes only its upper entry away when it closes.
    EXPECT_FALSE(open(dialog));
    EXPECT_TRUE(open(levelFail));
    const auto close = [&](foundation::Controller& screen) {
        ControllerSupporter::OnClose().Raise(screen);
        Frames(2);
        return BannerShows();
    };
    // From the bottom the stack is menu, level, level fail, dialog, level fail. Closing level fail
    // removes the upper one and bares the dialog, which hides the banner; closing the dialog bares
    // the lower level fail, which shows it.
    EXPECT_FALSE(close(levelFail));
    EXPECT_TRUE(close(dialog));

    // The button reaches into the banner's place while the screen stays the same, so the overlap
    // has to be noticed without any screen event.
    kit::Button(canvas, "Tall", kit::Primary, {.anchor = kit::Bottom, .at = {0, 220}, .size = {400, 400}});
    Wait(0.5f);
    EXPECT_FALSE(BannerShows());
}

TEST_F(AdsServiceTest, NoHostAndNoUnitsMeanNoAdsAndNoErrors)
{
    // Before Boot there is no host, and these calls must do nothing rather than fail.
    Ads.LoadRewardedAd();
    Ads.ShowInterstitial();
    Ads.HideBanner();
    EXPECT_FALSE(Ads.IsRewardedAdLoaded());

    Boot({{"Mediation_android_interstitial_ad_id", ""}, {"Mediation_android_rewarded_ad_id", ""}});
    Ads.ShowInterstitial();
    EXPECT_FALSE(Ads.IsInterstitialLoaded());
    EXPECT_FALSE(Offer());
    EXPECT_EQ(Logged("[Ads] IsRewardedAdLoaded failed (non-fatal): "), 1);
}
