/*
 * Answers questions about the machine, with fixed or predictable answers while the shared mode is
 * simulated. The identifier goes through the preferences in both modes, and the setting "network"
 * comes before either mode's own answer.
 */
#include "platform/Device.h"

#include "engine/core/Time.h"
#include "platform/Aes.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

#include <ctime>
#include <fmt/core.h>
#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

namespace platform {

namespace {

constexpr std::string_view IdentifierKey = "device_identifier";
constexpr std::int64_t SimulatedUptimeAtStart = 3600;

// Simulated until `setSimulated` says otherwise, so code that asks earlier does not reach the real
// machine.
struct Mode {
    bool simulated = true;
};

bool hasConnectedInterface()
{
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An entry may come without an address, which must not be followed.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // The loopback interface runs without any network, so it does not count.
        const bool running = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        connected |= running && (family == AF_INET || family == AF_INET6);
    }
    ::freeifaddrs(interfaces);
    return connected;
}

} // namespace

bool Device::IsSimulated()
{
    return engine::Shared<Mode>().simulated;
}

void Device::setSimulated(bool simulated)
{
    engine::Shared<Mode>().simulated = simulated;
}

std::string Device::Model()
{
    if (IsSimulated()) {
        return "Simulated device";
    }
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string model;
    std::getline(file, model);
    // A file that is missing or cannot be read leaves the string empty too, and ends up as "PC".
    return model.empty() ? "PC" : model;
}

std::string Device::OperatingSystem()
{
    utsname system{};
    if (IsSimulated() || ::uname(&system) != 0) {
        return "Linux";
    }
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string Device::UniqueIdentifier()
{
    std::string identifier = Preferences::GetString(IdentifierKey);
    if (identifier.empty()) {
        // 16 bytes make 32 digits; a simulated device gets "5a" 16 times. Without the cast, a byte
        // above 0x7f could be negative and print with a minus sign.
        for (const char byte : IsSimulated() ? std::string(Aes::BlockSize, '\x5a') : Aes::NewIv()) {
            identifier += fmt::format("{:02x}", static_cast<unsigned char>(byte));
        }
        // Stored before it is returned, so that later calls find the same one.
        Preferences::SetString(IdentifierKey, identifier);
    }
    return identifier;
}

bool Device::IsOnline()
{
    const std::string& forced = Settings::Text("network");
    // "offline" beats everything, then "online"; the interfaces are looked at only on a real
    // device with neither word set.
    return forced != "offline" && (forced == "online" || IsSimulated() || hasConnectedInterface());
}

std::int64_t Device::SecondsSinceBoot()
{
    if (IsSimulated()) {
        // Fractions are dropped: 90.7 seconds into the run this gives 3690.
        return SimulatedUptimeAtStart + static_cast<std::int64_t>(engine::Time::Source().Seconds());
    }
    timespec uptime{};
    ::clock_gettime(CLOCK_BOOTTIME, &uptime);
    return uptime.tv_sec;
}

} // namespace platform
