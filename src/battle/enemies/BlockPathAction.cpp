/*
 * Runs a derived class's act when the block has come far enough from its starting point. begin
 * resets a life, Arm records the start, and Update compares distances until act is called; the
 * derived class keeps _acting and _done up to date, or act would be called again on the next
 * frame.
 */
#include "battle/enemies/BlockPathAction.h"

#include "battle/blocks/Block.h"
#include "battle/field/BlockCollider.h"
#include "battle/health/Health.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Object.h"

namespace battle {

using namespace engine;

BlockPathAction::BlockPathAction(Block& block, std::string_view idleAnimation, std::string_view hitAnimation)
    : BlockBehaviour(block), _rig(block.Rig()), _idleAnimation(idleAnimation), _hitAnimation(hitAnimation)
{
    block.Health().OnHealthChange.Subscribe(this, &BlockPathAction::onHealthChange);
}

void BlockPathAction::Arm(bool armed)
{
    _armed = armed;
    // Taken on disarming too, so each call moves the start.
    _start = GetObject().Position();
}

void BlockPathAction::begin(Vec2 target, float share)
{
    StopAllRoutines();
    _target = target;
    _share = share;
    _done = false;
    _acting = false;
    Arm(false);
    enableColliders(true);
    playIdle();
}

void BlockPathAction::playIdle()
{
    _rig.Play(_idleAnimation, Loop::Yes);
}

void BlockPathAction::enableColliders(bool enable)
{
    _block.BlockCollider().EnableCollider(enable);
}

void BlockPathAction::Update()
{
    if (!_armed || _done || _acting || isDestroyed()) {
        return;
    }
    // Measured in a straight line: with the target 10 away and a share of 0.4, act is called at 4.
    if (Distance(_start, GetObject().Position()) >= Distance(_start, _target) * _share) {
        act();
    }
}

void BlockPathAction::onHealthChange()
{
    if (!isDestroyed() && flinches()) {
        _rig.Play(_hitAnimation);
        _rig.Queue(_idleAnimation, Loop::Yes);
    }
}

} // namespace battle
