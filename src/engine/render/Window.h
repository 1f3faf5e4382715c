#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawStats.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// The game's resizable window, which shows the canvas letterboxed. It starts SDL's video and events, and must be
/// destroyed before the engine.
class Overlay;

class Window {
public:
    struct Options {
        std::string title;
        /// In window points; without them the window is made to fit the display.
        int width = 0;
        int height = 0;
        /// The name of a picture, or empty.
        std::string icon;
    };

    /// Throws `std::runtime_error`, with a message for the player, when there is no display or no way to draw on it.
    explicit Window(const Options& options);

    /// Shows the message in a box and waits until it is closed, for a player who started the program with no terminal
    /// to read. Does nothing when there is no display, or the video driver draws nowhere.
    static void ShowFailure(const std::string& title, const std::string& message);
    ~Window();

    /// Draws the scene, and the overlay over it when there is one, and shows it.
    void Draw(const Overlay* overlay = nullptr);
    /// The driver has agreed to pace `Draw` to the display. Some agree and then do not.
    bool HasVsync() const;

    /// From a point as in SDL's mouse events. One in the letterbox lies outside the canvas.
    Vec2 ToCanvas(Vec2 windowPoint) const;
    /// In window points.
    Vec2 Size() const;
    const DrawStats& Stats() const;
    SDL_Window* Handle() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace engine
