#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {

/// A desktop event as a tool with panels of its own sees it, before the game does.
struct DeviceEvent {
    enum class Kind : std::uint8_t { Move, Press, Release, Wheel, Text, KeyDown, KeyUp };
    enum class Key : std::uint8_t {
        Other,
        Tab,
        Left,
        Right,
        Up,
        Down,
        PageUp,
        PageDown,
        Home,
        End,
        Insert,
        Delete,
        Backspace,
        Space,
        Enter,
        Escape,
        A,
        C,
        V,
        X,
        Y,
        Z
    };
    enum class Button : std::uint8_t { Left, Right, Middle, Other };

    Kind kind = Kind::Move;
    /// In window points, y down, for the pointer's events.
    Vec2 position{};
    Button button = Button::Left;
    /// Notches, positive away from the player and to the right.
    Vec2 wheel{};
    /// UTF-8.
    std::string text;
    Key key = Key::Other;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool super = false;
};

} // namespace engine
