/*
 * Drives one pooled shuriken from throw to recycling. Init arms it and resets the settings of the
 * last throw, so the move type, bounce limit, pierce count, generation and crit are to be set
 * after it and before Shoot or ShootCurve. While it flies, Update corrects the velocity that the
 * physics left, and each collision goes to a pierce, a bounce off a victim or a bounce off a
 * surface. Contacts are reported through events before the bounce limit is checked, since handlers
 * may end the throw themselves.
 */
#include "battle/shuriken/Ball.h"

#include "battle/effects/EffectSpawner.h"
#include "battle/field/BounceSurface.h"
#include "battle/field/IBattleObject.h"
#include "battle/health/Damage.h"
#include "battle/shuriken/BallTemplate.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "foundation/C.h"
#include "foundation/pools/Assets.h"
#include "foundation/utils/MathHelper.h"
#include "foundation/utils/XRandom.h"

namespace battle {

using data::OutfitType;
using engine::Normalized;
using engine::Ref;
using engine::Vec2;
using foundation::MathHelper;

namespace {

constexpr float DegreesPerRotateSpeed = 100.0f;
/// Shares of the full speed: below the first it has stalled, below the second it is sped up again.
constexpr float StalledShare = 0.2f;
// At a full speed of 20, stalled means below 4 and slowed means below 12.
constexpr float SlowedShare = 0.6f;
/// How far along the chord a curve bulges most.
constexpr float CurveControlShare = 0.3f;
// Compared with a squared length, so it stands for a speed of 0.01.
constexpr float LeastSpeedSquared = 0.0001f;

} // namespace

Ball::Ball(engine::Body& body, engine::Collider& collider, engine::Sprite& sprite, battle::Damage& damage)
    : _rigidBody(body),
      _collider(collider),
      _spriteRenderer(sprite),
      _damage(damage),
      _originSprite(sprite.GetPicture()),
      _initLocalScale(GetObject().LocalScale())
{
    _damage.Amount = 1;
    _collider.OnCollisionEnter.Subscribe(this, &Ball::onCollision);
}

void Ball::Init(float speed, int damage, float rotateSpeed, OutfitType outfit)
{
    namespace Outfit = C::GameConfig::Outfit;
    _speed = speed * (outfit == OutfitType::OUTFIT_10 ? Outfit::Outfit10::SpeedBaseShurikenIncrease : 1.0f);
    const float scale = outfit == OutfitType::OUTFIT_11 ? Outfit::Outfit11::ScaleShurikenIncrease : 1.0f;
    // Scaled from the size taken at construction, so that reuse from the pool never compounds the
    // increase.
    GetObject().SetLocalScale(_initLocalScale * scale);
    _damage.Amount = damage;
    _rotateSpeed = rotateSpeed;

    _moveType = MoveType::NORMAL;
    _movedTime = 0.0f;
    _movingTime = 0.0f;
    SuppressOffScreenDestruction = false;
    _bounceCounter = 0;
    _pierceRemaining = 0;
    _generation = 0;
    _maxBounce = NoLimit;
    clearCrit();
}

void Ball::SetEffectSpawner(EffectSpawner& spawner)
{
    _effectSpawner = spawner;
}

void Ball::SetCritDame()
{
    _isCrit = true;
    _spriteRenderer.SetPicture(CritBallPicture);
}

void Ball::clearCrit()
{
    _isCrit = false;
    _spriteRenderer.SetPicture(_originSprite);
}

int Ball::Damage() const
{
    return _damage.Amount;
}

Vec2 Ball::Director() const
{
    return _rigidBody.Velocity();
}

void Ball::Shoot(Vec2 direction)
{
    _rigidBody.SetVelocity(Normalized(direction) * _speed);
    GetObject().SetRotation(0.0f);
    _isFlying = true;
}

void Ball::ShootCurve(Vec2 direction, float angle, float distance, bool isLeft)
{
    // Init sets NORMAL, so without SetMoveType(CURVE) after it this returns and nothing is
    // launched.
    if (_moveType != MoveType::CURVE) {
        return;
    }
    const Vec2 start = GetObject().Position();
    const Vec2 end = start + Normalized(direction) * distance;
    const Vec2 control = MathHelper::GetBezierControlPoint(start, end, angle, CurveControlShare, isLeft);
    _bezierInfo = {.Start = start, .End = end, .Control = control};
    // The time for the straight chord: a distance of 10 at speed 20 gives 0.5. A distance of zero
    // gives zero, and Update then skips the steering and its division.
    _movingTime = engine::Distance(start, end) / _speed;
    _movedTime = 0.0f;
    Shoot(MathHelper::DerivativeBezier(start, control, end, 0.0f));
}

void Ball::Update()
{
    if (!_isFlying) {
        return;
    }
    const float dt = engine::Time::Delta();
    // Read before the curve steers, so the facing and the speed checks below go by what the
    // physics left.
    const Vec2 velocity = _rigidBody.Velocity();
    if (_moveType == MoveType::CURVE && _movingTime > 0.0f) {
        const Vec2 tangent = MathHelper::DerivativeBezier(_bezierInfo.Start, _bezierInfo.Control, _bezierInfo.End,
                                                          _movedTime / _movingTime);
        _rigidBody.SetVelocity(Normalized(tangent) * _speed);
        _movedTime += dt;
    }

    if (_rotateSpeed > 0.0f) {
        GetObject().Rotate(dt * _rotateSpeed * DegreesPerRotateSpeed);
    } else {
        GetObject().SetRotation(MathHelper::AngleTo({1.0f, 0.0f}, velocity));
    }

    const float speed = engine::Length(velocity);
    // Close to rest there is hardly a direction to keep, so it is sent left or right at random. At
    // a full speed of 20, a speed of 3 ends here, 10 is raised to 20 along its own course, and 15
    // is left alone.
    if (speed < StalledShare * _speed) {
        _rigidBody.SetVelocity({foundation::XRandom::NextBool() ? _speed : -_speed, 0.0f});
    } else if (speed < SlowedShare * _speed) {
        _rigidBody.SetVelocity(Normalized(velocity) * _speed);
    }
}

void Ball::onCollision(engine::Collider& other)
{
    if (auto* victim = other.GetObject().Find<IBattleObject>()) {
        if (_pierceRemaining > 0) {
            pierce(*victim);
        } else {
            bounceOff(*victim);
        }
    } else if (other.GetObject().Find<BounceSurface>()) {
        // Cleared before the bounce is reported, so piercing that a handler grants is kept.
        _pierceRemaining = 0;
        RegisterBounce(true);
    }
}

// A pierce is no bounce: the counter, the limit and a curve under way stay as they are, and only
// OnHit is raised.
void Ball::pierce(IBattleObject& victim)
{
    --_pierceRemaining;
    if (engine::LengthSquared(_rigidBody.VelocityBeforeSolve()) > LeastSpeedSquared) {
        _rigidBody.PassThrough();
    }
    // It lasts until either of the two is recycled.
    for (const engine::Collider* collider : victim.GetObject().FindAllInChildren<engine::Collider>()) {
        _collider.Ignore(*collider);
    }
    OnHit.Raise(contactWith(&victim));
}

void Ball::bounceOff(IBattleObject& victim)
{
    // Ends the curve; otherwise Update would steer back onto the arc and undo the rebound.
    _moveType = MoveType::NORMAL;
    // Counted before the contact is built, so handlers see a number that includes this bounce.
    ++_bounceCounter;
    // Any handler may end this throw, and the next may have the shuriken thrown again.
    const Ref self(this);
    const BallHitInfo contact = contactWith(&victim);
    OnHit.Raise(contact);
    if (self.Live()) {
        OnBounce.Raise(contact);
    }
    if (self.Live() && _isCrit) {
        OnCritDamage.Raise(*this);
    }
    if (self.Live()) {
        endIfSpent();
    }
}

// Without the cap the bounce still counts but cannot end the throw. With a limit of 3, an uncapped
// third bounce lets it fly on, and the next capped one ends it at 4.
void Ball::RegisterBounce(bool applyMaxBounceCap)
{
    ++_bounceCounter;
    const Ref self(this);
    OnBounce.Raise(contactWith(nullptr));
    if (applyMaxBounceCap && self.Live()) {
        endIfSpent();
    }
}

BallHitInfo Ball::contactWith(IBattleObject* victim)
{
    return {.Ball = this, .BounceCount = _bounceCounter, .Position = GetObject().Position(), .HitObject = victim};
}

void Ball::endIfSpent()
{
    // A negative limit means none. With a limit of 3 the counts 1 and 2 pass and 3 ends it; a
    // limit of 0 ends it at the first checked bounce.
    if (_maxBounce < 0 || _bounceCounter < _maxBounce) {
        return;
    }
    if (_effectSpawner) {
        _effectSpawner->Spawn(Effect::Type::BLOCK_DESTROY_SHURIKEN, GetObject().Position());
    }
    Destroy();
}

void Ball::Destroy()
{
    clearCrit();
    foundation::Assets::Destroy(GetObject());
}

void Ball::OnRecycle()
{
    clearCrit();
    // Raised before the resets below, so handlers can still read the generation and the bounce
    // count; the crit is already gone.
    OnDestroyed.Raise(*this);
    OnBounce.Clear();
    OnHit.Clear();
    OnOffScreen.Clear();
    _pierceRemaining = 0;
    _generation = 0;
    SuppressOffScreenDestruction = false;
    // Must go with the zero velocity: Update would take a resting shuriken for a stalled one and
    // relaunch it.
    _isFlying = false;
    _rigidBody.SetVelocity({});
}

} // namespace battle
