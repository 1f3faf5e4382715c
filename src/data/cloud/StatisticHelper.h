#pragma once

#include <cstdint>
#include <string>

namespace data {

/// The device record and the time stamp that go with the player's feedback.
class StatisticHelper {
public:
    struct DeviceInfo {
        std::string Platform;
        std::string Version;
        std::string GameId;
        std::string UDID;
        std::string OSVersion;
        std::string Name;
        std::string Country;
    };

    /// Built on first use; a country learnt later does not reach it.
    static const DeviceInfo& GetDeviceInfo();

    static std::int64_t GetUnixTime();
    static std::string GetTimeStamp() { return std::to_string(GetUnixTime()); }
    static std::string GetOSVersion();

    /// The names that the server knows this game by.
    static std::string GetPlatform() { return "Android"; }
    static std::string GetGameID() { return "QDX.A"; }
    static std::string getProductName() { return "Hestral Android"; }
};

} // namespace data
