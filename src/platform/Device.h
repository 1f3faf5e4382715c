#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// The machine the game runs on, or, in tests and the driver, one that is the same everywhere.
class Device {
public:
    static bool IsSimulated();

    static std::string Model();
    static std::string OperatingSystem();
    /// 32 hexadecimal digits, made up on first use and kept in the preferences. It says nothing about the machine.
    static std::string UniqueIdentifier();

    /// Whether a network is connected. The setting "network" can force the answer with "online" or "offline".
    static bool IsOnline();
    /// By a clock that the player cannot set and that runs on while the machine sleeps.
    static std::int64_t SecondsSinceBoot();

private:
    friend class Platform;

    static void setSimulated(bool simulated);
};

} // namespace platform
