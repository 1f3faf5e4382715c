#pragma once

#include <string_view>

namespace data {

/// The request layer's log, silent until it is switched on. A line starts with the game time.
class MDebug {
public:
    static bool Enable();
    static void SetEnable(bool enable);

    static void Log(std::string_view message);
    static void LogGreen(std::string_view message) { logColoured("green", message); }
    static void LogYellow(std::string_view message) { logColoured("yellow", message); }
    static void LogRed(std::string_view message) { logColoured("red", message); }

private:
    static void logColoured(std::string_view colour, std::string_view message);
};

} // namespace data
