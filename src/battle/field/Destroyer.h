#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace battle {

class Health;
class IBattleObject;

/// The one place where the end of a battle object is announced. Its object also carries the `IBattleObject` and an
/// `IDestroyable`. Unless it is held, an object leaves the field inside the call in which its hit points reach 0.
class Destroyer final : public engine::Component {
public:
    explicit Destroyer(battle::Health& health);

    /// Raised before the object goes back to its pool.
    engine::Event<IBattleObject&> OnDestroy;

    /// Arms it for a new life. It hears of the death after whoever subscribed before this call.
    void Init();
    /// Holds the object: `DoDestroy` does nothing until `ReadyToDestroy`.
    void DontDestroy() { _dontDestroy = true; }
    /// Marks the object as on its way out, and ends the hold.
    void ReadyToDestroy();
    /// Takes `ReadyToDestroy` back, for a block whose merge has fallen through.
    void Reprieve();
    void DoDestroy();

    bool IsDestroy() const { return _isDestroy; }
    bool IsWaitToCombine() const { return _isWaitToCombine; }
    void SetIsWaitToCombine(bool waiting) { _isWaitToCombine = waiting; }
    battle::Health& Health() const { return _health; }

private:
    battle::Health& _health;
    bool _isDestroy = false;
    bool _dontDestroy = false;
    bool _isWaitToCombine = false;
};

} // namespace battle
