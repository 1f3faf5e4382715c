#pragma once

#include "engine/core/TimeSource.h"

#include <optional>
#include <string>

namespace engine {

/// The running engine: one at a time, and everything else of the engine lives within its lifetime. It needs no window.
class Engine {
public:
    explicit Engine(TimeSource& time);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs one frame, all but the drawing.
    void Tick();

    /// Tells the components that the app has gone to the background or come back. No frames run in between.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// Pauses the app and tells the components that it is quitting.
    void Quit();

    /// Asks whoever runs the frames to end the program after this one.
    static void RequestQuit();
    /// The same for a failure that the game cannot go on after: logs the reason, and the program exits non-zero.
    static void Fail(std::string_view reason);
    /// The exit code, once the end has been requested.
    static std::optional<int> RequestedExit();
    /// The reason given to the first `Fail`, or empty.
    static const std::string& Failure();

private:
    bool _paused = false;
};

} // namespace engine
