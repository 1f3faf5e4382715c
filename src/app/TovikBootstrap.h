#pragma once

namespace app {

/// Starts the operations SDK's host, once in a process.
class TovikBootstrap {
public:
    static void Boot();
    static bool IsBooted();
};

} // namespace app
