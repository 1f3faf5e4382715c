/*
 * Collects what is known of the game, the device and the country in one shared record, and passes
 * on the clock and the system's name.
 */
#include "data/cloud/StatisticHelper.h"

#include "data/NativeHelper.h"
#include "engine/core/DateTime.h"
#include "engine/core/Shared.h"
#include "platform/Application.h"
#include "platform/Device.h"

namespace data {

const StatisticHelper::DeviceInfo& StatisticHelper::GetDeviceInfo()
{
    auto& info = engine::Shared<std::optional<DeviceInfo>>();
    // Filled by the first call and handed out unchanged by later ones, so a caller that needs the
    // country must not ask before it is known.
    if (!info) {
        info = DeviceInfo{
            .Platform = GetPlatform(),
            .Version = std::string(platform::Application::Version()),
            .GameId = GetGameID(),
            .UDID = platform::Device::UniqueIdentifier(),
            .OSVersion = GetOSVersion(),
            .Name = getProductName(),
            .Country = data::NativeHelper::GetCountry(),
        };
    }
    return *info;
}

std::int64_t StatisticHelper::GetUnixTime()
{
    return engine::DateTime::UnixNow();
}

std::string StatisticHelper::GetOSVersion()
{
    return platform::Device::OperatingSystem();
}

} // namespace data
