/*
 * Boots the data services on a platform and boots them again on request. The boot function is
 * kept, so each restart repeats what the constructor ran.
 */
#include "support/DataTest.h"

#include "data/Boot.h"
#include "data/saves/EncryptionUtil.h"
#include "data/saves/LocalPersistentService.h"
#include "foundation/C.h"

DataTest::DataTest(Boot boot) : _boot(std::move(boot))
{
    Await(_boot());
}

void DataTest::Restart(const std::function<void()>& whileClosed)
{
    RestartPlatform(whileClosed);
    Await(_boot());
}

void DataTest::RestartWith(const std::function<void(data::ProfileData&)>& edit)
{
    RestartPlatform();
    // The edit happens between the platform's restart and the boot, so that the services start on
    // the changed profile.
    data::LocalPersistentService<data::ProfileData> file(C::FilePaths::Profile);
    edit(file.Load());
    file.Save();
    Await(_boot());
}

void DataTest::SkipHours(double hours)
{
    const engine::TimeSpan span = engine::TimeSpan::FromHours(hours);
    // Ticks become milliseconds: 1.5 hours moves the clock by 5,400,000.
    Clock.SetUnixMilliseconds(Clock.UnixMilliseconds() + span.Ticks() / engine::TimeSpan::TicksPerMillisecond);
}

std::string DataTest::Deciphered(const char* file) const
{
    return data::EncryptionUtil::Decrypt(FileText(file).value()).value();
}

engine::Task<> DataTest::BootData()
{
    co_await data::Boot({});
}
