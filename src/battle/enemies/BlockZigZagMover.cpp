/*
 * Moves the block along a straight axis and shifts it sideways by a wave that depends on the
 * distance travelled. Tick advances that distance and derives the position afresh, so nothing
 * accumulates in the position itself. When something else moves the block, OnDisplaced must
 * rebuild the axis, or the next Tick would snap it back.
 */
#include "battle/enemies/BlockZigZagMover.h"

#include "battle/blocks/Block.h"
#include "battle/blocks/BlockAnimation.h"
#include "battle/blocks/BlockMove.h"
#include "battle/enemies/BlockBehaviour.h"
#include "data/tables/balance/BlockData.h"
#include "engine/scene/Object.h"

namespace battle {

using namespace engine;

namespace {

constexpr float NoDistance = 0.01f;
// Keeps a zero or tiny wavelength in the table from dividing by zero.
constexpr float ShortestWavelength = 0.05f;

struct WavePoint {
    float offset = 0.0f;
    float slope = 0.0f;
};

WavePoint waveAt(const data::BlockData& tuning, float distance)
{
    const float amplitude = tuning.ZigZagAmplitude;
    const float wavelength = std::max(tuning.ZigZagWavelength, ShortestWavelength);
    const float phase = Repeat(distance / wavelength, 1.0f);
    switch (tuning.ZigZagPathType) {
    case data::MovePathType::Straight:
        return {};
    case data::MovePathType::ZigZag:
        // A triangle wave: the offset runs from -amplitude at phase 0 through 0 at 0.25 to
        // +amplitude at 0.5, then back.
        return {.offset = amplitude * (1.0f - std::abs(4.0f * phase - 2.0f)),
                .slope = (phase < 0.5f ? 4.0f : -4.0f) * amplitude / wavelength};
    default:
        return {.offset = amplitude * std::sin(2.0f * Pi * phase),
                .slope = 2.0f * Pi / wavelength * amplitude * std::cos(2.0f * Pi * phase)};
    }
}

} // namespace

BlockZigZagMover::BlockZigZagMover(Block& block, TintPreset tint) : BlockMoveStrategy(block), _tint(tint) {}

void BlockZigZagMover::Init(Vec2 start, Vec2 target)
{
    _origin = start;
    _target = target;
    _totalDistance = Distance(start, target);
    // With start and target together there is no direction to normalize, so the axis points down.
    _axis = _totalDistance > NoDistance ? (target - start) / _totalDistance : Vec2{0.0f, -1.0f};
    _travelled = 0.0f;
    _holdOff = 0.0f;
    _block.BlockAnimation().SetBaseDarkTint(ColorOf(_tint));
}

void BlockZigZagMover::Tick(float dt, bool active)
{
    if (!active) {
        return;
    }
    const data::BlockData& tuning = TuningOf(_block);
    // The larger of the two distances wins. If the end falls behind the block, it stays where it
    // is rather than backing up.
    const float end = _totalDistance - std::max(tuning.ZigZagHoldDistance, _holdOff);
    if (_travelled < end) {
        // Converts a step along the path to one along the axis. With a slope of 0.75 the divisor
        // is 1.25, so 5 units of path cover 4 of the axis.
        const float step = _move.Veclocity() * dt / std::hypot(waveAt(tuning, _travelled).slope, 1.0f);
        _travelled = std::min(_travelled + step, end);
    }
    GetObject().SetPosition(_origin + _axis * _travelled + Perpendicular(_axis) * waveAt(tuning, _travelled).offset);
}

/// Lays a new axis to the target, such that the block stands at the same point of its wave as before.
void BlockZigZagMover::OnDisplaced()
{
    const Vec2 position = GetObject().Position();
    const Vec2 toTarget = _target - position;
    const float offset = waveAt(TuningOf(_block), _travelled).offset;
    // The offset and the rest of the axis form a right triangle: 5 from the target with an offset
    // of 3 leaves 4. The clamp covers an offset larger than the distance.
    const float left = std::sqrt(std::max(0.0f, LengthSquared(toTarget) - offset * offset));
    _axis = Direction(AngleOf(toTarget) + AngleOf({left, offset}));
    // Solves Tick's position formula for the origin, so _travelled and the wave's phase carry
    // over.
    _origin = position - _axis * _travelled - Perpendicular(_axis) * offset;
    _totalDistance = _travelled + left;
}

} // namespace battle
