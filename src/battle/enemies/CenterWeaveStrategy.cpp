/*
 * Steers the boss from its current position in each active tick, with no stored path. The straight
 * type goes to the target, while the others add a sideways sway to a pull towards the world
 * origin.
 */
#include "battle/enemies/CenterWeaveStrategy.h"

#include "battle/blocks/BlockMove.h"
#include "battle/enemies/BlockBehaviour.h"
#include "data/tables/balance/BlockData.h"
#include "engine/scene/Object.h"

namespace battle {

using namespace engine;

namespace {

constexpr float NoDistance = 0.01f;

} // namespace

void CenterWeaveStrategy::Init(Vec2 /*start*/, Vec2 target)
{
    _target = target;
}

void CenterWeaveStrategy::Tick(float dt, bool active)
{
    if (!active) {
        return;
    }
    // Stands still while inactive, so the sway resumes at the same phase.
    _elapsed += dt;
    const data::BlockData& tuning = TuningOf(_block);
    const float speed = _move.Veclocity();
    const Vec2 position = GetObject().Position();
    if (tuning.BossPathType == data::MovePathType::Straight) {
        GetObject().SetPosition(MoveTowards(position, _target, speed * dt));
        return;
    }

    const float distance = Length(position);
    const Vec2 inward = distance > NoDistance ? -position / distance : Vec2{0.0f, -1.0f};
    const float phase = _elapsed * tuning.BossFrequency;
    // The zig-zag moves sideways at full speed and switches direction with the sine's sign.
    // Otherwise this is the derivative of amplitude times sine: amplitude 2 and frequency 3 peak
    // at 6 units a second.
    const float sideways = tuning.BossPathType == data::MovePathType::ZigZag
                               ? (std::sin(phase) >= 0.0f ? speed : -speed)
                               : tuning.BossFrequency * tuning.BossAmplitude * std::cos(phase);
    // Within the hold distance the pull stops and the sway alone remains.
    const float forward = distance > tuning.BossHoldDistance ? speed : 0.0f;
    GetObject().Translate((inward * forward + Perpendicular(inward) * sideways) * dt);
}

} // namespace battle
