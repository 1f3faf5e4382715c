#pragma once

#include "engine/input/DeviceEvent.h"

#include <functional>

union SDL_Event;

namespace engine {

class Engine;
class Overlay;
class Window;

/// Runs the engine in a window at 60 frames a second, and turns the desktop's events into a phone's: the mouse is the
/// finger, Escape the back key and Space a shake; losing focus is the app's pause, and closing is pause, then quit.
class MainLoop {
public:
    MainLoop(Engine& engine, Window& window);

    /// Sees each event first and returns true to keep it from the game. For tools with panels of their own.
    std::function<bool(const DeviceEvent&)> Intercept;
    /// Drawn over every frame when set; whoever fills it does so during the frame.
    const engine::Overlay* Overlay = nullptr;

    /// Returns the program's exit code.
    int Run();

private:
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);

    Engine& _engine;
    Window& _window;
};

} // namespace engine
