#pragma once

#include "player/attacks/ISpecialAttack.h"
#include "player/attacks/Whirlwind.h"

#include <deque>

namespace battle {
class EffectSpawner;
}

namespace player {

class InputController;

/// A whirlwind waits, harmless, until a flick sends it across the field; then the next one forms.
class Wind1Attack final : public engine::Component, public ISpecialAttack {
public:
    Wind1Attack(InputController& inputController, battle::EffectSpawner& effectSpawner);

    /// With the whirlwind's position and the number of the latest one formed. Entering is reported at every physics
    /// step for as long as the contact lasts.
    engine::Event<engine::Vec2, battle::IBattleObject&, int> OnAreaEnter;
    engine::Event<engine::Vec2, battle::IBattleObject&, int> OnAreaExit;

    void Init(int damage);
    void CreateAttack(engine::Vec2 position);
    void OnFlicked(engine::Vec2 direction);
    /// Whirlwinds that have been sent off fly on.
    void DestroyAttack() override;

private:
    void form();

    InputController& _inputController;
    battle::EffectSpawner& _effectSpawner;
    engine::Vec2 _startPosition{};
    int _damage = 0;
    int _attackId = 0;
    /// Those that wait, oldest first.
    std::deque<Whirlwind> _remainEffect;
};

} // namespace player
