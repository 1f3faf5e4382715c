#include "support/GameTest.h"

#include "app/ProfileSeeding.h"
#include "app/Services.h"
#include "data/saves/LocalPersistentService.h"
#include "foundation/C.h"
#include "platform/Preferences.h"
#include "services/tracking/TrackingManager.h"

namespace {

namespace Keys = C::PlayerPrefKeys;
using platform::Preferences;

} // namespace

GameTest::GameTest()
{
    boot();
}

void GameTest::Restart(const std::function<void()>& whileClosed)
{
    RestartPlatform(whileClosed);
    boot();
}

void GameTest::RestartWith(const std::function<void(data::ProfileData&)>& edit)
{
    RestartPlatform();
    data::LocalPersistentService<data::ProfileData> file(C::FilePaths::Profile);
    edit(file.Load());
    file.Save();
    boot();
}

void GameTest::SkipHours(double hours)
{
    const engine::TimeSpan span = engine::TimeSpan::FromHours(hours);
    Clock.SetUnixMilliseconds(Clock.UnixMilliseconds() + span.Ticks() / engine::TimeSpan::TicksPerMillisecond);
}

void GameTest::boot()
{
    namespace Seeding = app::ProfileSeeding;
    Await(app::InitServices());
    const bool isFirstLaunch = Preferences::GetInt(Keys::FirstTimeLaunch) == 0;
    Seeding::MarkOldInstallation(isFirstLaunch);
    Seeding::InitSuperProfile();
    services::TrackingManager::TrackFirstLaunch();
    Seeding::GrantEarnedBackgrounds();
    Seeding::SkipHubTutorialsForOldPlayer();
}
