/*
 * Checks the ad manager of a started host: the loading and waiting of full-screen ads, and the
 * place and visibility of the banner. Requests and refreshes take effect over the following
 * frames, so a check right after a call sees the state before the load and a later one its result.
 */
#include "engine/ui/Query.h"
#include "platform/Preferences.h"
#include "services/sdk/OrvaneApp.h"
#include "services/sdk/ads/IAdManager.h"
#include "support/SdkTest.h"

using namespace services::sdk;
using namespace testing;
using engine::Vec2;

using MediationAdManagerTest = SdkTest;

TEST_F(MediationAdManagerTest, AChangedInterstitialUnitIsLoadedAfresh)
{
    IAdManager& ads = StartHost().AdManager();
    ads.RequestInterstitial(true);
    Frames(10);
    ads.RefreshInterstitialConfigs("other");
    // The ad loaded for the old unit is dropped at once, and the new unit is requested without
    // another call.
    EXPECT_FALSE(ads.IsInterstitialAdLoaded());
    Frames(2);
    EXPECT_TRUE(ads.IsInterstitialReady());
    EXPECT_TRUE(ads.CheckInterstitialAdLoaded("other"));
    EXPECT_FALSE(ads.CheckInterstitialAdLoaded("demo_interstitial"));
}

TEST_F(MediationAdManagerTest, AWaitTellsHowTheLoadWent)
{
    using Code = PollFullscreenAdErrorCode;
    IAdManager& ads = StartHost().AdManager();
    std::vector<Code> codes;
    const auto note = [&](bool, Code code) { codes.push_back(code); };
    // Each wait ends in exactly one code: a unit never asked for is told apart from one that did
    // not load in time.
    Await(ads.WaitForRewardedAdLoadedAndCallback("unknown", note, 3.0f));
    Await(ads.WaitForInterstitialAdLoadedAndCallback(note, 3.0f));
    ads.RequestInterstitial(false);
    // Even a wait of no length reports success once the ad has been requested.
    Await(ads.WaitForInterstitialAdLoadedAndCallback(note, 0.0f));
    EXPECT_THAT(codes, ElementsAre(Code::NotRequested, Code::Timeout, Code::Success));
}

TEST_F(MediationAdManagerTest, TheBannerIsPlacedByItsMarginsAndShrinksBelowTheSafeTop)
{
    IAdManager& ads = StartHost({{"enable_padding_banner", "true"}}).AdManager();
    Frames(10);
    int updates = 0;
    engine::Owner listener;
    ads.OnBannerDidUpdateConfigs.Subscribe(&listener, [&] { ++updates; });
    ads.RequestBanner();
    EXPECT_EQ(ads.BannerPositionInPixels(), Vec2(0, 150));
    ads.RefreshBannerConfigs("", 0, 0, false);
    ads.RefreshBannerConfigs("", 10, 20, false);
    // Each margin unit is three pixels here: 10 * 3 = 30 across, and 150 + 20 * 3 = 210 down.
    EXPECT_EQ(ads.BannerPositionInPixels(), Vec2(30, 210));
    ads.RefreshBannerConfigs("", 10, 20, true);
    ads.SetSafeTopAdaptiveBanner(150.9f);
    // The safe top is cut to whole pixels, so the banner lands at 150 instead of 150.9 or its
    // former 210.
    EXPECT_NEAR(ads.BannerPositionInPixels().y, 150.0f, 0.01f);
    EXPECT_EQ(updates, 3);
    Frames(2);
    EXPECT_TRUE(ads.IsBannerAdActive());
}

TEST_F(MediationAdManagerTest, TheBannerKeepsToTheLastWishThroughItsCreationAndItsLoads)
{
    const auto shows = [] { return std::ranges::count(engine::ui::VisibleTexts(), "DEMO AD") > 0; };
    IAdManager& ads = StartHost().AdManager();
    ads.RequestBanner();
    // The wish to hide comes before the banner exists, so it has to be remembered until the
    // creation and the load are over.
    ads.DeactiveBannerAd();
    Wait(1);
    // Active means that the banner exists, not that it can be seen.
    EXPECT_TRUE(ads.IsBannerAdActive());
    EXPECT_FALSE(shows()) << "shown by its load";
    ads.ActiveBannerAd();
    Frames(2);
    EXPECT_TRUE(shows());

    // A new unit's banner is hidden while its load waits to reveal it.
    ads.RefreshBannerConfigs("other", 0, 0, false);
    Frames(2);
    // The banner has to exist already, or hiding it would only repeat the earlier case of a wish
    // made before the creation.
    ASSERT_TRUE(ads.IsBannerAdActive());
    ads.DeactiveBannerAd();
    Wait(1);
    EXPECT_FALSE(shows()) << "shown again by the reveal after its load";
}

TEST_F(MediationAdManagerTest, TheUserIdIsMaskedInTheLog)
{
    AllowError(">>>UserID: ****<<<");
    // The id is stored before the start, because the host reads it while starting.
    platform::Preferences::SetString("UserIDKey", "player-4711");
    StartHost({{"Mediation_set_user_journey", "true"}});
    EXPECT_EQ(Logged(">>>UserID: "), 1);
    EXPECT_EQ(Logged("player-4711"), 0);
}
