/*
 * Answers each ball that hits the block with damage along its row and column and with a short
 * flash of beams. onHit calls burn, which deals the damage at once, and then starts flash, which
 * only shows the beams and, after a killing hit, destroys the block. The origin is taken once per
 * hit, so damage and beams share it even if the block moves on.
 */
#include "battle/enemies/BlockCrossLaser.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockAnimation.h"
#include "battle/enemies/LaserCross.h"
#include "battle/field/BattleField.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "battle/shuriken/Ball.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace battle {

using namespace engine;

BlockCrossLaser::BlockCrossLaser(Block& block, LaserCross& beams, TintPreset tint)
    : BlockBehaviour(block), _beams(beams), _tint(tint)
{
    block.Health().OnObjectHit.Subscribe(this, &BlockCrossLaser::onHit);
}

void BlockCrossLaser::Init()
{
    _block.BlockAnimation().SetBaseDarkTint(ColorOf(_tint));
}

void BlockCrossLaser::OnRecycle()
{
    // Stops the task before hiding the beams, so that it cannot show them again on a pooled block.
    _flash.Cancel();
    _beams.Hide();
}

void BlockCrossLaser::onHit(Object& hitter)
{
    const Ball* ball = hitter.Find<Ball>();
    if (isDestroyed() || !ball) {
        return;
    }
    // The beams hang on the block, so it has to outlast them.
    const bool killing = ball->Damage() >= _block.Health().Current();
    if (killing) {
        _block.Destroyer().DontDestroy();
    }
    const Vec2 origin = GetObject().Position();
    burn(origin);
    _flash.Restart(flash(origin, killing));
}

void BlockCrossLaser::burn(Vec2 origin)
{
    // Victims are collected first and hurt afterwards, so that a death cannot change the list of
    // blocks while it is being walked.
    std::vector<Ref<Block>> victims;
    for (Block* other : _block.Arena().Field().GetAllBlocks()) {
        const Collider* collider = ExposedCollider(*other);
        if (other == &_block || !collider) {
            continue;
        }
        // A box from 1.0 to 2.0 in y counts as 0.88 to 2.12, so a beam at 0.9 touches it.
        const Rect reach = collider->Bounds().Grown(BeamHalfThickness);
        if ((reach.min.y <= origin.y && origin.y <= reach.max.y) ||
            (reach.min.x <= origin.x && origin.x <= reach.max.x)) {
            victims.emplace_back(other);
        }
    }
    for (const Ref<Block>& victim : victims) {
        // An earlier victim's death may have cleared this one away.
        if (victim.Live()) {
            victim->Health().ApplyDamage(LaserDamage);
        }
    }
}

Task<> BlockCrossLaser::flash(Vec2 origin, bool killing)
{
    _beams.Show(origin, 1.0f);
    co_await Seconds(BeamHoldSeconds);
    if (killing) {
        _block.BlockAnimation().PlayOneShot("disappear");
    }
    for (float time = 0.0f; time < BeamFadeSeconds; time += Time::Delta()) {
        // Opacity falls in a line from 1 to 0: after 0.125 of the 0.25 seconds it is 0.5.
        _beams.Show(origin, 1.0f - time / BeamFadeSeconds);
        co_await NextFrame();
    }
    _beams.Hide();
    if (killing) {
        // Makes up for the DontDestroy in onHit, now that the beams are gone.
        _block.Destroyer().ReadyToDestroy();
        _block.Destroyer().DoDestroy();
    }
}

} // namespace battle
