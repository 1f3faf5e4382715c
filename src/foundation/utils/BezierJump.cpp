/*
 * Moves an object along a quadratic curve, one step a frame. Jump sets the curve and its duration,
 * so Init must have set the speed before it, and Update then moves the object and raises the
 * events.
 */
#include "foundation/utils/BezierJump.h"

#include "engine/scene/Object.h"
#include "foundation/utils/MathHelper.h"

namespace foundation {

using engine::Vec2;

namespace {
constexpr float ArcShare = 0.35f;
}

void BezierJump::Init(float velocity)
{
    _velocity = velocity;
    _doMove = false;
}

void BezierJump::Jump(Vec2 start, Vec2 end, Vec2 control)
{
    _curve = {start, end, control};
    _doMove = true;
    _movedTime = 0.0f;
    _movingTime = engine::Distance(start, end) / _velocity;
}

void BezierJump::ArcBelow(Vec2 target)
{
    const Vec2 start = GetObject().Position();
    const Vec2 end = target - Vec2{0.0f, 1.0f};
    // From (0, 0) to an end at (10, 0), the control point is (3.5, 3.5).
    const Vec2 lead = (end - start) * ArcShare;
    Jump(start, end, start + lead + Vec2{0.0f, engine::Length(lead)});
}

void BezierJump::Update()
{
    if (!_doMove) {
        return;
    }
    _movedTime += engine::Time::Delta();
    // A jump without any distance ends in its first frame.
    const float t = _movingTime > 0.0f ? _movedTime / _movingTime : 1.0f;
    GetObject().SetPosition(MathHelper::GetPositionWithBezier(_curve.Start, _curve.Control, _curve.End, t));
    OnJump.Raise();
    if (t >= 1.0f) {
        // Cleared before the event, so that a handler can start the next jump.
        _doMove = false;
        OnComplete.Raise();
    }
}

} // namespace foundation
