/*
 * Moves a blade with the finger, draws its trail and stretches its collider over the way covered
 * between physics steps. Touch events set position and direction, FixedUpdate shapes the collider
 * from them, and a hit reported by the damage component leaves a splash along the last direction.
 * Init registers the blade and DestroyAttack undoes that.
 */
#include "player/attacks/Sword.h"

#include "battle/effects/EffectSpawner.h"
#include "battle/health/BattleObjectMapper.h"
#include "battle/health/Damage.h"
#include "engine/physics/Collider.h"
#include "engine/render/Line.h"
#include "engine/scene/Object.h"
#include "player/InputController.h"
#include "player/attacks/SplashEffect.h"

namespace player {

using engine::Shape;
using engine::Vec2;

namespace {

constexpr std::size_t MaxTrailPoints = 10;
constexpr float StillDistance = 1e-5f;

} // namespace

Sword::Sword(InputController& inputController, battle::EffectSpawner& effectSpawner, std::vector<engine::Line*> lines)
    : _inputController(inputController),
      _effectSpawner(effectSpawner),
      _lines(std::move(lines)),
      _collider(GetObject().Add<engine::Collider>({.shape = Shape::Circle(Reach), .trigger = true})),
      _damageComp(GetObject().Add<battle::Damage>(battle::Weapon::Sword))
{
    _damageComp.OnHit.Subscribe(this, &Sword::CreateEffectOnTarget);
}

void Sword::Init(int damage)
{
    _damageComp.Amount = damage;
    // Without this the first sweep would reach from the world's origin to the blade.
    _sweptFrom = GetObject().Position();
    // The very first contacts come before the damage has started.
    battle::BattleObjectMapper::Instance().Add(GetObject(), _damageComp);
    _inputController.OnTouchBegan.Subscribe(this, &Sword::OnTouchBegan);
    _inputController.OnTouchMoved.Subscribe(this, &Sword::OnTouchMoved);
}

void Sword::OnTouchMoved(Vec2 position)
{
    _positions.push_back(position);
    if (_positions.size() > MaxTrailPoints) {
        _positions.erase(_positions.begin());
    }
    for (engine::Line* line : _lines) {
        line->SetPoints(_positions);
    }
    // A finger at rest keeps the last direction. The old position is kept too, so tiny moves add
    // up until they count.
    if (engine::Distance(_lastPosition, position) >= StillDistance) {
        _currentDirection = position - _lastPosition;
        _lastPosition = position;
    }
    GetObject().SetPosition(position);
}

void Sword::CreateEffectOnTarget()
{
    _effectSpawner.Spawn<SplashEffect>(battle::Effect::Type::SPLASH_SWORD, GetObject().Position())
        .Init(_currentDirection);
}

void Sword::DestroyAttack()
{
    // Signed off while the object still exists, as the mapper knows it by that object.
    battle::BattleObjectMapper::Instance().Delete(GetObject());
    _inputController.OnTouchBegan.Unsubscribe(this);
    _inputController.OnTouchMoved.Unsubscribe(this);
    GetObject().Destroy();
}

void Sword::FixedUpdate()
{
    // The blade covers all the way it has come, or a quick stroke would leap over enemies.
    const Vec2 position = GetObject().Position();
    // Points from the new place back to the old one, as the shape is laid out around the blade.
    const Vec2 back = std::exchange(_sweptFrom, position) - position;
    if (engine::Length(back) <= Reach) {
        _collider.SetShape(Shape::Circle(Reach));
        return;
    }
    // The length is above Reach here, so it can be normalized. A step from (0, 0) to (2, 0) gives
    // a tip at 2.35 and a band 0.7 wide reaching back to 0.
    const Vec2 tip = engine::Normalized(-back) * Reach;
    const Vec2 side = engine::Perpendicular(tip);
    _collider.SetShape(Shape::Polygon({tip, side, back + side, back - side, -side}));
}

} // namespace player
