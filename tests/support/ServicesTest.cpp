#include "support/ServicesTest.h"

#include "data/saves/LocalPersistentService.h"
#include "foundation/C.h"
#include "services/Boot.h"
#include "services/tracking/TrackingManager.h"

ServicesTest::ServicesTest(Boot boot) : _boot(std::move(boot))
{
    Await(_boot());
}

void ServicesTest::Restart(const std::function<void()>& whileClosed)
{
    RestartPlatform(whileClosed);
    Await(_boot());
}

void ServicesTest::RestartWith(const std::function<void(data::ProfileData&)>& edit)
{
    RestartPlatform();
    data::LocalPersistentService<data::ProfileData> file(C::FilePaths::Profile);
    edit(file.Load());
    file.Save();
    Await(_boot());
}

void ServicesTest::SkipHours(double hours)
{
    const engine::TimeSpan span = engine::TimeSpan::FromHours(hours);
    Clock.SetUnixMilliseconds(Clock.UnixMilliseconds() + span.Ticks() / engine::TimeSpan::TicksPerMillisecond);
}

engine::Task<> ServicesTest::BootServices()
{
    co_await services::Boot({});
    services::TrackingManager::TrackFirstLaunch();
}
