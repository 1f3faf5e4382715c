#pragma once

#include "engine/core/Math.h"
#include "engine/core/Shared.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };
enum class Key { Back, Backspace, Enter };

/// What the player did, one frame at a time: a single finger, a few keys and the accelerometer. The window and the
/// test driver feed it alike.
class Input {
public:
    static TouchPhase Phase() { return state().phase; }
    static bool IsTouching() { return Phase() != TouchPhase::None; }
    /// Where the finger is, or last was, in canvas space.
    static Vec2 Position() { return state().position; }
    static Vec2 WorldPosition();
    /// Notches of the mouse wheel in this frame; positive is away from the player.
    static float Wheel() { return state().frame.wheel; }
    static bool WasPressed(Key key);
    /// The UTF-8 text typed in this frame.
    static const std::string& TypedText() { return state().frame.text; }
    /// In units of gravity.
    static Vec3 Acceleration();

    /// Hides the touch and keys of this frame from whoever reads after, as an overlay that swallows input does.
    static void Swallow();

    static void FeedDown(Vec2 canvasPosition);
    static void FeedMove(Vec2 canvasPosition);
    static void FeedUp();
    static void FeedCancel();
    static void FeedWheel(float notches) { state().next.wheel += notches; }
    static void FeedKey(Key key) { state().next.keys.push_back(key); }
    static void FeedText(std::string_view text) { state().next.text += text; }
    static void FeedShake(bool shaking) { state().shaking = shaking; }

private:
    friend class Engine;

    struct Touch {
        TouchPhase phase = TouchPhase::None;
        Vec2 position{};
    };
    struct Typing {
        std::vector<Key> keys;
        std::string text;
        float wheel = 0.0f;
    };
    struct State {
        std::deque<Touch> queue;
        Vec2 fedPosition{};
        bool fedDown = false;
        bool down = false;
        bool shaking = false;
        TouchPhase phase = TouchPhase::None;
        Vec2 position{};
        Typing frame;
        Typing next;
    };

    static State& state() { return Shared<State>(); }
    static void release(TouchPhase phase);
    static void beginFrame();
};

} // namespace engine
