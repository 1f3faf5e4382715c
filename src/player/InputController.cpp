/*
 * Polls the input once a frame and raises events for shakes, touches, taps, double touches, flicks
 * and circles. A touch runs through began, moved and ended, which share its start position and the
 * sides it has passed; the double-touch count lives on between touches. A pause stops all of it
 * unless the controller was built to ignore pauses.
 */
#include "player/InputController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/TimeScaler.h"

namespace player {

using namespace engine;

namespace {

/// The share of each reading that the steady part of the acceleration takes up: a second's worth of frames.
constexpr float LowPassFilterFactor = 1.0f / 60.0f;
constexpr float ShakeDetectionThreshold = 0.3f;
constexpr float DoubleTouchSeconds = 0.5f;
constexpr float UsualEnergyCircleRadius = 2.8f;
constexpr float CircleRadiusShare = 2.0f / 3.0f;
constexpr float SamePlaceSquared = 1e-10f;

} // namespace

// The top counts twice: a finger that starts there must come back after the other three sides.
// With a radius of 1.87, the points (0, 2), (2, 0), (0, -2), (-2, 0) leave `CircleValid` false
// until (0, 2) is reached again, while a start at (2, 0) completes at its first visit to the top.
// The order of the other three sides is not checked.
void InputController::CircleValidate::SetValid(Vec2 curPos, float circleRadius)
{
    const bool above = curPos.y >= circleRadius;
    TopValid |= above;
    RightValid |= curPos.x >= circleRadius;
    BottomValid |= curPos.y <= -circleRadius;
    LeftValid |= curPos.x <= -circleRadius;
    CircleValid |= above && needSetCircleValid();
}

// The filter starts at the current reading, so that gravity does not count as a jolt on the first
// frame.
InputController::InputController(bool ignorePaused) : _ignorePaused(ignorePaused), _lowPassValue(Input::Acceleration())
{
    UpdateCircleRadius(UsualEnergyCircleRadius);
}

void InputController::UpdateCircleRadius(float energyCircleRadius)
{
    _circleRadius = energyCircleRadius * CircleRadiusShare;
}

void InputController::Update()
{
    if (foundation::TimeScaler::IsPaused() && !_ignorePaused) {
        return;
    }
    detectShake();
    // Runs before the touch is handled, so a window that expires on this frame is closed before a
    // new touch is counted.
    runDoubleTouchWindow();
    const TouchPhase phase = Input::Phase();
    if (phase == TouchPhase::Began) {
        touchBegan(Input::WorldPosition());
    } else if (phase == TouchPhase::Moved) {
        touchMoved(Input::WorldPosition());
    } else if (phase == TouchPhase::Ended) {
        touchEnded(Input::WorldPosition());
    }
}

void InputController::detectShake()
{
    const Vec3 acceleration = Input::Acceleration();
    _lowPassValue = Lerp(_lowPassValue, acceleration, LowPassFilterFactor);
    const Vec3 jolt = acceleration - _lowPassValue;
    // The threshold is compared with the squared length, so a jolt must be about 0.55 long to
    // count.
    if (jolt.x * jolt.x + jolt.y * jolt.y + jolt.z * jolt.z >= ShakeDetectionThreshold) {
        OnShaked.Raise();
    }
}

void InputController::runDoubleTouchWindow()
{
    if (_touchCount == 0) {
        return;
    }
    _doubleTouchTimer += Time::Delta();
    if (_doubleTouchTimer > DoubleTouchSeconds) {
        closeDoubleTouchWindow();
    }
}

void InputController::closeDoubleTouchWindow()
{
    _touchCount = 0;
    _doubleTouchTimer = 0.0f;
}

void InputController::touchBegan(Vec2 position)
{
    OnTouchBegan.Raise(position);
    _startPos = position;
    if (++_touchCount > 1) {
        OnDoubleTouched.Raise(position);
        // Closing the window here makes a quick third touch a tap again, not a second double
        // touch.
        closeDoubleTouchWindow();
    } else {
        OnTaped.Raise(position);
    }
    _circleValidate.Reset();
    _circleValidate.SetValid(position, _circleRadius);
}

void InputController::touchMoved(Vec2 position)
{
    OnTouchMoved.Raise(position);
    _circleValidate.SetValid(position, _circleRadius);
    checkCircle();
}

void InputController::touchEnded(Vec2 position)
{
    OnTouchEnded.Raise(position);
    // Keeps a touch that ended where it began from being normalized, as it has no direction.
    if (LengthSquared(position - _startPos) >= SamePlaceSquared) {
        OnFlicked.Raise(Normalized(position - _startPos));
    }
    checkCircle();
}

void InputController::checkCircle()
{
    if (_circleValidate.IsOverrallValid()) {
        // Cleared before the event, so the same touch must go all the way round again to raise
        // another.
        _circleValidate.Reset();
        OnCircled.Raise();
    }
}

} // namespace player
