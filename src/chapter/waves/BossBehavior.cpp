/*
 * Moves a boss by writing its object's position: straight towards the origin first, then from side
 * to side about the point where it came within the holding distance.
 */
#include "chapter/waves/BossBehavior.h"

#include "battle/blocks/Block.h"
#include "battle/blocks/BlockMove.h"
#include "engine/scene/Object.h"

namespace chapter {

namespace {
constexpr float MoveSpeed = 1.5f;
constexpr float SwayAmplitude = 1.2f;
constexpr float SwaySpeed = 0.9f;
} // namespace

BossBehavior::BossBehavior(battle::Block& block) : _block(block)
{
    // Otherwise the end of a pause would start the block's own walk as well.
    _block.BlockMove().SetExternalDrive(true);
}

void BossBehavior::OnRecycle()
{
    SetEnabled(false);
    DestroyComponent();
}

void BossBehavior::Update()
{
    if (_block.IsCcFrozen() || IsBeingDestroyed()) {
        return;
    }
    const float step = engine::Time::Delta() * _speedScale;
    const engine::Vec2 position = GetObject().Position();
    if (_holdCenter) {
        _swayPhase += step * SwaySpeed;
        GetObject().SetPosition(*_holdCenter + engine::Vec2{std::sin(_swayPhase) * SwayAmplitude, 0.0f});
    } else if (engine::Length(position) > HoldDistance) {
        // The middle is the origin, so the position is itself the vector that leads away from it.
        GetObject().SetPosition(position - engine::Normalized(position) * (MoveSpeed * step));
    } else {
        // Nothing moves in this frame. The sway begins in the next one from a phase near 0, where
        // the sine is near 0 too, so the boss does not jump.
        _holdCenter = position;
    }
}

} // namespace chapter
