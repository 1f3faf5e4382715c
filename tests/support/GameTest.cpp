/*
 * Runs the whole game's boot as one coroutine, with the services awaited before the profile is
 * seeded.
 */
#include "support/GameTest.h"

#include "app/ProfileSeeding.h"
#include "app/Services.h"
#include "foundation/C.h"
#include "platform/Preferences.h"
#include "services/tracking/TrackingManager.h"

engine::Task<> BootGame()
{
    namespace Seeding = app::ProfileSeeding;
    co_await app::InitServices();
    // A stored 0 counts as a first launch, and the seeding is told so.
    const bool isFirstLaunch = platform::Preferences::GetInt(C::PlayerPrefKeys::FirstTimeLaunch) == 0;
    Seeding::MarkOldInstallation(isFirstLaunch);
    Seeding::InitSuperProfile();
    services::TrackingManager::TrackFirstLaunch();
    Seeding::GrantEarnedBackgrounds();
    Seeding::SkipHubTutorialsForOldPlayer();
}
