#pragma once

#include "battle/shuriken/BallHitInfo.h"
#include "data/tables/OutfitType.h"
#include "engine/core/Event.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "foundation/pools/IPoolListener.h"
#include "foundation/utils/BezierInfo.h"

namespace engine {
class Body;
class Collider;
class Sprite;
} // namespace engine

namespace battle {

class Damage;
class EffectSpawner;

/// A thrown shuriken. The physics moves and reflects it; this keeps its speed up, spins it, counts its bounces, lets
/// it pierce, and ends it at its limit. The damage is taken by the `Health` of what it strikes.
class Ball final : public engine::Component, public foundation::IPoolListener {
public:
    enum class MoveType { NORMAL, CURVE };
    static constexpr int NoLimit = -1;

    Ball(engine::Body& body, engine::Collider& collider, engine::Sprite& sprite, battle::Damage& damage);

    /// Arms it for a new throw, without a bounce limit. `outfit` is the thrower's.
    void Init(float speed, int damage, float rotateSpeed, data::OutfitType outfit = data::OutfitType::NORMAL);
    void SetMoveType(MoveType type) { _moveType = type; }
    void SetMaxBounce(int max) { _maxBounce = max; }
    void SetEffectSpawner(EffectSpawner& spawner);
    /// How many more battle objects it passes through.
    void SetPierce(int count) { _pierceRemaining = count; }
    /// 0 for a thrown one, more for the copies that skills make.
    void SetGeneration(int generation) { _generation = generation; }
    /// Makes it a critical one, which looks like a bomb.
    void SetCritDame();

    void Shoot(engine::Vec2 direction);
    /// Only for `MoveType::CURVE`: an arc that leaves at `angle` to the direction and comes back to it at `distance`.
    void ShootCurve(engine::Vec2 direction, float angle, float distance, bool isLeft);
    /// Counts a bounce off no battle object.
    void RegisterBounce(bool applyMaxBounceCap);
    void Destroy();

    float Speed() const { return _speed; }
    int Damage() const;
    float RotateSpeed() const { return _rotateSpeed; }
    int BounceCounter() const { return _bounceCounter; }
    int MaxBounce() const { return _maxBounce; }
    bool IsCrit() const { return _isCrit; }
    int Generation() const { return _generation; }
    /// The velocity.
    engine::Vec2 Director() const;

    void OnSpawn() override {}
    void OnRecycle() override;

private:
    void Update() override;

    void onCollision(engine::Collider& other);
    void pierce(IBattleObject& victim);
    void bounceOff(IBattleObject& victim);
    void endIfSpent();
    void clearCrit();
    BallHitInfo contactWith(IBattleObject* victim);

    // What each frame's update reads comes first, on the line after the component's own, and the events last.
    float _speed = 20.0f;
    float _rotateSpeed = 0.0f;
    bool _isFlying = false;
    bool _isCrit = false;
    MoveType _moveType = MoveType::NORMAL;
    float _movingTime = 0.0f;
    float _movedTime = 0.0f;
    engine::Body& _rigidBody;
    engine::Collider& _collider;
    engine::Sprite& _spriteRenderer;
    battle::Damage& _damage;
    foundation::BezierInfo _bezierInfo;
    int _bounceCounter = 0;
    int _maxBounce = NoLimit;
    int _pierceRemaining = 0;
    int _generation = 0;
    engine::Ref<EffectSpawner> _effectSpawner;
    engine::Picture _originSprite;
    engine::Vec2 _initLocalScale{1.0f, 1.0f};

public:
    // Declared last, so that they lie after all that a frame reads.
    /// These two keep their handlers from one throw to the next.
    engine::Event<Ball&> OnDestroyed;
    engine::Event<Ball&> OnCritDamage;
    /// These three lose theirs when the shuriken goes back to its pool.
    engine::Event<const BallBounceInfo&> OnBounce;
    engine::Event<const BallHitInfo&> OnHit;
    /// With the inward normal of the edge that it has reached.
    engine::Event<Ball&, engine::Vec2> OnOffScreen;
    /// Set during `OnOffScreen`, it keeps the shuriken in play.
    bool SuppressOffScreenDestruction = false;
};

} // namespace battle
