/*
 * Checks helpers that turn facts about the device into decisions: the banner height, whether ad
 * tracking is limited and whether the frame rate is low. The first two read an installed handset
 * whose answers each case replaces; the meter is fed its frames directly and needs no engine.
 */
#include "engine/core/Math.h"
#include "platform/LocalHandset.h"
#include "services/sdk/OrvaneKestrumUtils.h"
#include "services/sdk/device/FrameRateMeter.h"
#include "services/sdk/device/NativeHelper.h"
#include "support/EngineTest.h"

using namespace platform;
using namespace services::sdk;

namespace {

// Answers the two queries from fields a test can set and leaves the rest to the local handset.
struct TestHandset final : LocalHandset {
    DisplayMetrics Display() const override { return display; }
    AdvertisingInfo Advertising() const override { return advertising; }

    DisplayMetrics display;
    AdvertisingInfo advertising;
};

} // namespace

using DeviceHelpersTest = EngineTest;

TEST_F(DeviceHelpersTest, TheBannerHeightSuitsTheScreen)
{
    auto& handset = IHandset::Install<TestHandset>();
    // Pixels divided by the third value give heights of 640, 960, 1280 and 320. The second is
    // taller than the first and still gets 50, so this height alone does not decide: the pixel
    // density in the last two values matters as well.
    const std::pair<DisplayMetrics, int> cases[] = {{{1080, 1920, 3.0f, 160.0f, 160.0f}, 50},
                                                    {{1080, 1920, 2.0f, 420.0f, 420.0f}, 50},
                                                    {{1600, 2560, 2.0f, 320.0f, 320.0f}, 90},
                                                    {{480, 800, 2.5f, 400.0f, 400.0f}, 32}};
    for (const auto& [display, height] : cases) {
        handset.display = display;
        EXPECT_EQ(OrvaneKestrumUtils::DefaultBannerHeight(), height);
    }
}

TEST_F(DeviceHelpersTest, TrackingIsLimitedUnlessAllIsWellAndTheIdIsNeverLogged)
{
    auto& handset = IHandset::Install<TestHandset>();
    // Only an id that is present, with the flag set and no error, leaves tracking unlimited; each
    // other case spoils one of the three.
    const std::pair<AdvertisingInfo, bool> cases[] = {{{"secret-id", true, ""}, false},
                                                      {{"secret-id", false, ""}, true},
                                                      {{"secret-id", true, "no service"}, true},
                                                      {{"", true, ""}, true}};
    for (const auto& [advertising, expected] : cases) {
        handset.advertising = advertising;
        // Starts empty in each round, so a callback that does not run before the request returns
        // fails the comparison.
        std::optional<bool> limited;
        NativeHelper::RequestIsLimitedAdTracking([&](bool answer) { limited = answer; });
        EXPECT_EQ(limited, expected);
    }
    EXPECT_EQ(Logged("advertisingId: "), 4);
    // The label was logged for every case, but the id after it must be masked.
    EXPECT_EQ(Logged("secret-id"), 0);
}

TEST(FrameRateMeterTest, AnIntervalBelow48FramesASecondIsLowAndOnlyChangesAreTold)
{
    // Each case: the real length of the interval's frames, and whether the interval ends in a change.
    const std::pair<float, bool> intervals[] = {
        {1.0f / 48.0f, false}, {1.0f / 47.9f, true}, {1.0f / 40.0f, false}, {1.0f / 60.0f, true}};
    FrameRateMeter meter(1.0f);
    for (const auto& [frameSeconds, changes] : intervals) {
        SCOPED_TRACE(1.0f / frameSeconds);
        bool changed = false;
        // Feeds frames until the average settles on this rate in whole frames; the bound of 200
        // ends the loop if it never does.
        for (int frame = 0; frame < 200 && meter.AverageFPS() != engine::TruncateToInt(1.0f / frameSeconds); ++frame) {
            // A frame in which the game stood still counts for nothing.
            EXPECT_FALSE(meter.CountFrame(0.0f, 1.0f));
            changed |= meter.CountFrame(frameSeconds, frameSeconds);
        }
        EXPECT_EQ(changed, changes);
        EXPECT_EQ(meter.IsLow(), meter.AverageFPS() < FrameRateMeter::LowestNormalFPS);
    }
}
