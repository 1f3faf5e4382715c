/*
 * Boots the app under simulated play and times how long the splash stays up before the story
 * screen takes over. One run installs a configuration service that swallows its callbacks, which
 * leaves the boot to its own time limit. The other boots without that service and checks for a
 * short, fixed delay. Progress is read from counted log lines and from the controller on top of
 * the scene stack.
 */
#include "app/DebugBuild.h"
#include "engine/core/Time.h"
#include "foundation/C.h"
#include "foundation/screens/Controller.h"
#include "foundation/screens/SceneManager.h"
#include "platform/remote/IRemoteConfigSdk.h"
#include "support/PlatformTest.h"

using foundation::SceneManager;

namespace {

/// A remote configuration service that is never reached.
struct SilentConfig final : platform::IRemoteConfigSdk {
    void CheckDependencies(engine::Callback<platform::DependencyStatus>) override {}
    void SetDefaults(const engine::Json::Object&) override {}
    platform::RemoteConfigValue GetValue(std::string_view) const override { return {}; }
    platform::FetchInfo LastFetch() const override { return {}; }
    void Activate(engine::Callback<>) override {}
};

class BootTest : public PlatformTest {
protected:
    static bool Shows(std::string_view screen)
    {
        // There may be no controller on top yet while the boot is running, so null counts as not
        // shown.
        const foundation::Controller* top = SceneManager::Top();
        return top && top->SceneName() == screen;
    }
};

TEST_F(BootTest, AStartWithoutTheRemoteConfigurationWaitsForItTenSecondsAndGoesOn)
{
    platform::IRemoteConfigSdk::Install<SilentConfig>();
    app::Boot();
    // The ten seconds are measured from this log line, not from the call to Boot.
    ASSERT_TRUE(WaitUntil([&] { return Logged("fetching remote config") == 1; }));
    const float asked = engine::Time::Now();

    ASSERT_TRUE(WaitUntil([] { return Shows(C::Scenes::Story); }));
    EXPECT_NEAR(engine::Time::Now() - asked, 10.0f, 0.5f);
    EXPECT_EQ(Logged("remote config fetch finished"), 1);
    EXPECT_EQ(Logged("==== GAME MODE"), 0);
}

TEST_F(BootTest, AQuickStartHoldsTheSplashForAMoment)
{
    app::Boot();
    ASSERT_TRUE(WaitUntil([&] { return Logged("opening first scene") == 1; }));
    EXPECT_LT(engine::Time::Now(), 1.0f);
    ASSERT_TRUE(WaitUntil([] { return Shows(C::Scenes::Story); }));
    EXPECT_NEAR(engine::Time::Now(), 1.5f, 0.3f);
}

} // namespace
