/*
 * Scrolls by moving the content's local position along one axis, between the limits that range
 * works out. Drags and the wheel set the offset at once; LateUpdate then either measures the speed
 * of the drag or lets coast carry the content on, slow it and bring it back within its ends.
 * LateUpdate compares offset and length with those of the last frame, so several moves in one
 * frame raise OnValueChanged only once.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

namespace {
/// Rates are per second, of an exponential approach.
constexpr float FrictionRate = 2.5f;
constexpr float BrakeRate = 30.0f;
constexpr float SpringRate = 14.0f;
constexpr float VelocityTrackingRate = 25.0f;
constexpr float RestingSpeed = 8.0f;
constexpr float RestingOvershoot = 0.25f;
/// How closely the content follows a finger that pulls it past its end, at first.
constexpr float Give = 0.55f;
constexpr float PixelsPerNotch = 140.0f;
} // namespace

ScrollView::ScrollView(RectTransform& content, Axis axis, Ends ends)
    : _viewport(RectTransform::Of(GetObject())), _content(content), _axis(axis), _ends(ends)
{
}

Vec2 ScrollView::NormalizedPosition() const
{
    const auto [low, high] = range();
    Vec2 position{0.0f, 1.0f};
    if (high > low) {
        position[_axis] = (high - offset()) / (high - low);
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    // Has to come before range, which reads the sizes of the viewport and the content.
    Layout::Settle(GetObject());
    const auto [low, high] = range();
    // The start takes low itself, so no rounding in the interpolation can leave the content
    // slightly off it.
    setOffset(position[_axis] == 1.0f ? low : LerpUnclamped(high, low, position[_axis]));
    StopMovement();
}

void ScrollView::LateUpdate()
{
    const float seconds = Time::RealDelta();
    if (!_dragging) {
        coast(seconds);
    } else if (seconds > 0.0f) {
        // Smooths the speed over several frames: at 0.02 seconds the weight is 0.5, halfway to the
        // newest measurement. It needs _lastOffset from the previous frame, so it comes before the
        // exchange below.
        _velocity = Lerp(_velocity, (offset() - _lastOffset) / seconds, VelocityTrackingRate * seconds);
    }

    const bool moved = std::exchange(_lastOffset, offset()) != offset();
    const bool resized = std::exchange(_lastLength, _content.Size()[_axis]) != _content.Size()[_axis];
    if (moved || resized) {
        OnValueChanged.Raise(NormalizedPosition());
    }
}

void ScrollView::OnDisable()
{
    // Makes OnDrag ignore the rest of a drag that was under way, until a new one begins.
    _dragging = false;
    StopMovement();
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/)
{
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    _dragging = true;
    // Holding this distance fixed keeps the content from jumping to the finger. It is measured in
    // the viewport's space, which does not move with the content.
    _grip = offset() - GetObject().ToLocal(event.position)[_axis];
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!_dragging) {
        return;
    }
    const float wanted = _grip + GetObject().ToLocal(event.position)[_axis];
    const float over = overshoot(wanted);
    const float window = std::max(_viewport.Size()[_axis], 1.0f);
    // The pull weakens with distance and never reaches the window's length: with a window of 400,
    // an overshoot of 100 shows as about 48. Clamped ends give no stretch, and open ones have no
    // overshoot.
    const float stretch = _ends == Ends::Elastic ? over * Give / (1.0f + std::abs(over) * Give / window) : 0.0f;
    setOffset(wanted - over + stretch);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/)
{
    _dragging = false;
}

void ScrollView::OnWheel(float notches)
{
    if (_ends == Ends::Open) {
        return;
    }
    const auto [low, high] = range();
    // Clamped even for elastic ends, so the wheel stops at the end without a bounce.
    setOffset(std::clamp(offset() + notches * (_axis == Vertical ? -PixelsPerNotch : PixelsPerNotch), low, high));
    StopMovement();
}

ScrollView::Range ScrollView::range() const
{
    const Rect window = _viewport.LocalRect();
    const Rect content = _content.LocalRect();
    // For a viewport of 400 and content of 1000, both with central pivots, the range is -300 to
    // 300, and the vertical start is -300.
    const float low = window.max[_axis] - content.max[_axis];
    const float high = window.min[_axis] - content.min[_axis];
    if (low < high) {
        return {low, high};
    }
    // Content that fits has one position only: aligned with the top if vertical, with the left if
    // horizontal.
    const float start = _axis == Vertical ? low : high;
    return {start, start};
}

void ScrollView::setOffset(float offset)
{
    Vec2 position = _content.GetObject().LocalPosition();
    position[_axis] = offset;
    _content.GetObject().SetLocalPosition(position);
}

float ScrollView::overshoot(float offset) const
{
    const auto [low, high] = range();
    return _ends == Ends::Open ? 0.0f : offset - std::clamp(offset, low, high);
}

void ScrollView::coast(float seconds)
{
    if (!_inertia || std::abs(_velocity) < RestingSpeed) {
        StopMovement();
    }
    float position = offset() + _velocity * seconds;
    const float over = overshoot(position);
    // The exponential makes the slowing independent of the frame rate; beyond an end the much
    // stronger brake takes over.
    _velocity *= std::exp(-(over == 0.0f ? FrictionRate : BrakeRate) * seconds);
    if (over != 0.0f) {
        const auto [low, high] = range();
        const bool springs = _ends == Ends::Elastic && std::abs(over) > RestingOvershoot;
        // An overshoot of 40 shrinks to about 20 in 0.05 seconds. Within RestingOvershoot the
        // content snaps to the end, which the decay alone would only approach.
        position = std::clamp(position, low, high) + (springs ? over * std::exp(-SpringRate * seconds) : 0.0f);
    }
    if (position != offset()) {
        setOffset(position);
    }
}

} // namespace engine::ui
