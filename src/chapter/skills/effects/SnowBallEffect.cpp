#include "chapter/skills/effects/SnowBallEffect.h"

#include "battle/shuriken/Ball.h"
#include "chapter/draft/SkillDef.h"
#include "chapter/skills/SkillVfxService.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

namespace chapter {

using battle::Ball;
using engine::Vec2;

void SnowBallEffect::setUp(const SkillDef& def)
{
    _radius = def.GetFloat("initial_radius", _radius);
    _maxRadius = def.GetFloat("max_radius", _maxRadius);
    _growPerBounce = def.GetFloat("grow_per_bounce", _growPerBounce);
    _damage = def.GetInt("damage", _damage);

    Ball* ball = context().SpawnBall ? context().SpawnBall(rollDirection()) : nullptr;
    if (!ball) {
        return;
    }
    _ball = ball;
    ball->SetMaxBounce(Ball::NoLimit);
    ball->OnDestroyed.Subscribe(this, &SnowBallEffect::forget);
    _baseScale = ball->GetObject().LocalScale().x;
    _snow = spawnPersistent(Key, {}, &ball->GetObject());
}

/// Straight down it would leave at once through the gap in the middle of the bottom edge. Rolled down into the corner
/// of the field it rebounds from both walls there, back across the field into the opposite corner, and on from corner
/// to corner, drifting a little each time: seven wall bounces or so before it drifts out through a gap, more with the
/// enemies it strikes on the way, and the catalogue's snowball is full-grown at its third.
Vec2 SnowBallEffect::rollDirection() const
{
    const engine::Rect view = engine::Camera::Main().View();
    const Vec2 from = context().McTransform ? context().McTransform->Position() : view.Centre();
    return view.min - from;
}

void SnowBallEffect::OnBallBounce(const battle::BallBounceInfo& info)
{
    if (info.Ball != _ball.Live()) {
        return;
    }
    _radius += _growPerBounce;
    _ball->GetObject().SetLocalScale(std::max(_baseScale, _radius));
    if (_radius >= _maxRadius) {
        breakAt(info.Position);
    }
}

void SnowBallEffect::OnBallOffScreen(Ball& ball, Vec2 /*wallNormal*/)
{
    if (&ball == _ball.Live()) {
        breakAt(ball.GetObject().Position());
    }
}

void SnowBallEffect::Dispose()
{
    if (Ball* ball = _ball.Live()) {
        forget();
        ball->Destroy();
    }
}

void SnowBallEffect::breakAt(Vec2 position)
{
    explode(position, _radius, _damage);
    play(BreakKey, position);
    Dispose();
}

/// However the shuriken ends, its next life is an ordinary one.
void SnowBallEffect::forget()
{
    SkillVfxService::Despawn(_snow);
    _ball->OnDestroyed.Unsubscribe(this);
    _ball = nullptr;
}

} // namespace chapter
