#pragma once

#include "player/attacks/ISpecialAttack.h"
#include "player/attacks/Whirlwind.h"

namespace battle {
class EffectSpawner;
}

namespace player {

class InputController;

/// A whirlwind that stands for the whole attack and hurts every second. Each circle makes it wider and stronger.
class Wind2Attack final : public engine::Component, public ISpecialAttack {
public:
    Wind2Attack(InputController& inputController, battle::EffectSpawner& effectSpawner);

    /// With a number that no earlier attack had. Entering is reported at every physics step for as long as the contact
    /// lasts.
    engine::Event<battle::IBattleObject&, int> OnAreaEnter;
    engine::Event<battle::IBattleObject&, int> OnAreaExit;

    void Init(int damage);
    /// Only the first call counts.
    void CreateAttack(engine::Vec2 position);
    void OnCircled();
    int CircleCount() const { return _circleCount; }
    void DestroyAttack() override;

private:
    InputController& _inputController;
    battle::EffectSpawner& _effectSpawner;
    Whirlwind _whirlwind;
    int _damage = 0;
    int _circleCount = 0;
    int _attackId = 0;
};

} // namespace player
