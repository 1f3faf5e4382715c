/*
 * Turns touches fed at any moment into one phase and position a frame. The Feed methods queue
 * touches and gather keys, text and wheel in `next`. Then beginFrame takes one touch from the
 * queue and moves `next` into `frame`, where the readers find it until the following call.
 */
#include "engine/input/Input.h"

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"

namespace engine {

namespace {
constexpr Vec3 Gravity{0.0f, -1.0f, 0.0f};
constexpr float ShakeStrength = 1.5f;
constexpr float ShakeDegreesPerSecond = 5.0f * 360.0f;
} // namespace

Vec2 Input::WorldPosition()
{
    return Camera::Main().CanvasToWorld(Position());
}

bool Input::WasPressed(Key key)
{
    return std::ranges::count(state().frame.keys, key) > 0;
}

Vec3 Input::Acceleration()
{
    if (!state().shaking) {
        return Gravity;
    }
    // Real time keeps the shake turning in a paused game: five turns a second, so 0.05 s is 90
    // degrees.
    return Gravity + Vec3(Direction(Time::RealNow() * ShakeDegreesPerSecond) * ShakeStrength, 0.0f);
}

void Input::Swallow()
{
    // `down` and the queue stay, so a held finger shows up again in the next frame.
    state().phase = TouchPhase::None;
    state().frame = {};
}

void Input::FeedDown(Vec2 canvasPosition)
{
    State& input = state();
    if (!std::exchange(input.fedDown, true)) {
        input.fedPosition = canvasPosition;
        input.queue.push_back({TouchPhase::Began, canvasPosition});
    }
}

void Input::FeedMove(Vec2 canvasPosition)
{
    State& input = state();
    // The position is kept even with no finger down, as beginFrame reports it once the queue is
    // empty.
    if (std::exchange(input.fedPosition, canvasPosition) == canvasPosition || !input.fedDown) {
        return;
    }
    // Moves in a row merge into one entry, as the queue loses only one a frame and would lag
    // behind the finger.
    if (input.queue.empty() || input.queue.back().phase != TouchPhase::Moved) {
        input.queue.push_back({TouchPhase::Moved});
    }
    input.queue.back().position = canvasPosition;
}

void Input::FeedUp()
{
    release(TouchPhase::Ended);
}

void Input::FeedCancel()
{
    release(TouchPhase::Canceled);
}

void Input::release(TouchPhase phase)
{
    State& input = state();
    if (std::exchange(input.fedDown, false)) {
        input.queue.push_back({phase, input.fedPosition});
    }
}

void Input::beginFrame()
{
    State& input = state();
    input.frame = std::exchange(input.next, {});
    if (input.queue.empty()) {
        input.phase = input.down ? TouchPhase::Stationary : TouchPhase::None;
        input.position = input.fedPosition;
        return;
    }
    // One a frame, so a press and release fed together still show as Began, then Ended a frame
    // later.
    input.phase = input.queue.front().phase;
    input.position = input.queue.front().position;
    input.queue.pop_front();
    input.down = input.phase == TouchPhase::Began || input.phase == TouchPhase::Moved;
}

} // namespace engine
