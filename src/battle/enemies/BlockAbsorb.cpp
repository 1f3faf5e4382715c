/*
 * Keeps shurikens that hit the block as a count with one speed and one damage, and turns that
 * count back into balls when the hit points run out. onHit decides by chance whether to swallow a
 * ball, and onHealthChange either plays the flinch or calls release. Init resets the catch for
 * each life of the pooled block, while the subscriptions are made once, in the constructor.
 */
#include "battle/enemies/BlockAbsorb.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/health/Health.h"
#include "battle/shuriken/Ball.h"
#include "data/tables/DataService.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"
#include "foundation/utils/RandomHelper.h"
#include "foundation/utils/XRandom.h"

namespace battle {

using namespace engine;

namespace {

constexpr const char* Idle = "gummybear_idle";
constexpr const char* ReleasedShuriken = "srk001";

} // namespace

BlockAbsorb::BlockAbsorb(Block& block) : BlockBehaviour(block)
{
    block.Health().OnObjectHit.Subscribe(this, &BlockAbsorb::onHit);
    block.Health().OnHealthChange.Subscribe(this, &BlockAbsorb::onHealthChange);
}

void BlockAbsorb::Init()
{
    _trapped = 0;
    _speed = UsualSpeed;
    _damage = 1;
    // Undoes the false that onHealthChange set at the end of the previous life.
    _block.Health().SetCanAffect(true);
    _block.Rig().Play(Idle, Loop::Yes);
}

void BlockAbsorb::SetRateOverride(float chance)
{
    // Init leaves the override alone, so it outlasts the life in which it was set.
    _rateOverride = Clamp01(chance);
}

data::GameData::BlockAbsorb BlockAbsorb::SaveData() const
{
    return {.TrappedShuriken = _trapped, .Damage = float(_damage), .Speed = _speed};
}

void BlockAbsorb::LoadData(const data::GameData::BlockAbsorb& record)
{
    _trapped = record.TrappedShuriken;
    _damage = RoundToInt(record.Damage);
    _speed = record.Speed;
}

void BlockAbsorb::onHit(Object& hitter)
{
    Ball* ball = hitter.Find<Ball>();
    if (isDestroyed() || !ball ||
        !foundation::RandomHelper::Chance01(_rateOverride.value_or(G::DataService().BlockConfig().BlockAbsorbRate))) {
        return;
    }
    // With balls of damage 3 and then 5 trapped, both come out with damage 3.
    if (++_trapped == 1) {
        _speed = ball->Speed();
        _damage = ball->Damage();
    }
    ball->Destroy();
}

void BlockAbsorb::onHealthChange()
{
    if (isDestroyed()) {
        return;
    }
    if (_block.Health().Current() <= 0) {
        _block.Health().SetCanAffect(false);
        release();
    } else {
        _block.Rig().Play("gummybear_hit");
        _block.Rig().Queue(Idle, Loop::Yes);
    }
}

void BlockAbsorb::release()
{
    using foundation::XRandom;
    // Counting the member itself down leaves nothing for a second call to release.
    for (; _trapped > 0; --_trapped) {
        Ball& ball = _block.Arena().CreateBall(ReleasedShuriken, GetObject().Position());
        ball.Init(_speed, _damage, 0.0f);
        ball.Shoot({XRandom::Range(-1.0f, 1.0f), XRandom::Range(-1.0f, 1.0f)});
    }
}

} // namespace battle
