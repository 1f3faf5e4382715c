/*
 * Takes over the block's movement and drives its position from an angle and a shrinking radius.
 * Init sets the pace, and Update then advances both values while the block may move. After a hold,
 * the angle and radius are measured again before the motion goes on.
 */
#include "battle/enemies/BlockSpiral.h"

#include "battle/Layers.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockMove.h"
#include "data/tables/DataService.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"
#include "foundation/TimeScaler.h"

namespace battle {

using namespace engine;

namespace {

/// The moving time for a share and a speed of 1.
constexpr float SecondsAtUnitSpeed = 10.8f;
// Keeps the divisor of the radius rate above zero when the share is 0.
constexpr float ShortestTime = 0.1f;

} // namespace

BlockSpiral::BlockSpiral(Block& block) : BlockBehaviour(block)
{
    // Subscribed once per component, since Init may run many times on the same one.
    block.Collider().OnTriggerEnter.Subscribe(this, &BlockSpiral::onTriggerEnter);
}

void BlockSpiral::Init(Vec2 target)
{
    const data::BlockConfig& config = G::DataService().BlockConfig();
    BlockMove& move = _block.BlockMove();
    // The ordinary velocity is cleared and the external drive set, so that Update alone places the
    // block.
    move.UpdateVelocityDirection({});
    move.SetExternalDrive(true);

    _target = target;
    _speed = move.Veclocity();
    anchor();
    // An override of 0 still counts; the default of -1 falls through to the table.
    const float share = _runAroundOverride >= 0.0f ? _runAroundOverride : config.SpiralRunAround;
    _movingTime = std::max(ShortestTime, share * SecondsAtUnitSpeed / _speed);
    _elapsed = 0.0f;
    // A radius of 6 over 12 seconds gives -0.5 a second, which Update doubles at the start.
    _radiusRate = -_radius / _movingTime;
    _block.SetCanMerged(config.SpiralCanMergeWhenSpawn);
}

void BlockSpiral::Update()
{
    if (isDestroyed() || foundation::TimeScaler::IsPaused()) {
        return;
    }
    if (!_block.BlockMove().Active()) {
        // The hold may last many frames, so the measuring waits until the block is active again.
        _needsAnchor = true;
        return;
    }
    if (_needsAnchor) {
        anchor();
    }
    const float dt = Time::Delta();
    _degrees += _speed * dt * LegacyFrameRate;
    // It closes in twice as fast at first.
    _radius += dt * _radiusRate * (2.0f - _elapsed / _movingTime);
    GetObject().SetPosition(Direction(_degrees) * _radius);
    _elapsed += dt;
}

void BlockSpiral::anchor()
{
    const Vec2 offset = GetObject().Position() - _target;
    _degrees = AngleOf(offset);
    _radius = Length(offset);
    _needsAnchor = false;
}

void BlockSpiral::onTriggerEnter(Collider& other)
{
    if (other.GetObject().Tag() == Tags::DamageArea) {
        _block.SetCanMerged(true);
    }
}

} // namespace battle
