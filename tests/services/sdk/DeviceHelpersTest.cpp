#include "platform/LocalHandset.h"
#include "services/sdk/OrvaneKestrumUtils.h"
#include "services/sdk/device/NativeHelper.h"
#include "support/EngineTest.h"

using namespace platform;
using namespace services::sdk;

namespace {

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
    const std::pair<AdvertisingInfo, bool> cases[] = {{{"secret-id", true, ""}, false},
                                                      {{"secret-id", false, ""}, true},
                                                      {{"secret-id", true, "no service"}, true},
                                                      {{"", true, ""}, true}};
    for (const auto& [advertising, expected] : cases) {
        handset.advertising = advertising;
        std::optional<bool> limited;
        NativeHelper::RequestIsLimitedAdTracking([&](bool answer) { limited = answer; });
        EXPECT_EQ(limited, expected);
    }
    EXPECT_EQ(Logged("advertisingId: "), 4);
    EXPECT_EQ(Logged("secret-id"), 0);
}
