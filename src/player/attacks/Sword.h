#pragma once

#include "engine/scene/Component.h"
#include "player/attacks/ISpecialAttack.h"

#include <vector>

namespace battle {
class Damage;
class EffectSpawner;
} // namespace battle

namespace engine {
class Collider;
class Line;
} // namespace engine

namespace player {

class InputController;

/// A blade that follows the finger for one stroke, and hurts once whatever it comes to touch.
class Sword final : public engine::Component, public ISpecialAttack {
public:
    static constexpr float Reach = 0.35f;

    /// Each of the lines is drawn along the trail.
    Sword(InputController& inputController, battle::EffectSpawner& effectSpawner, std::vector<engine::Line*> lines);

    /// Place it first.
    void Init(int damage);
    void OnTouchBegan(engine::Vec2 position) override { _lastPosition = position; }
    void OnTouchMoved(engine::Vec2 position) override;
    void CreateEffectOnTarget();
    void DestroyAttack() override;

private:
    void FixedUpdate() override;

    InputController& _inputController;
    battle::EffectSpawner& _effectSpawner;
    std::vector<engine::Line*> _lines;
    engine::Collider& _collider;
    battle::Damage& _damageComp;
    /// The trail, oldest point first.
    std::vector<engine::Vec2> _positions;
    engine::Vec2 _lastPosition{};
    engine::Vec2 _currentDirection{};
    /// Where it was at the last physics step.
    engine::Vec2 _sweptFrom{};
};

} // namespace player
