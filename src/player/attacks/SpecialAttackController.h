#pragma once

#include "data/tables/SpecialAttackType.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "player/attacks/AttackType.h"
#include "player/attacks/ISpecialAttack.h"

namespace battle {
class BattleField;
}

namespace player {

class BlockHolds;
class InputController;
class SpecialAttackFactory;

/// Binds the equipped katana's special attack to its gesture. While it is armed, the gesture makes the attack object
/// and the run's controller is told; disarming ends the attack.
class SpecialAttackController final : public engine::Component {
public:
    using Type = data::SpecialAttackType;

    SpecialAttackController(battle::BattleField& battleField, InputController& inputController,
                            SpecialAttackFactory& specialFactory, engine::Object& spawnRoot);

    /// The attack of the equipped katana; the basic one for an unknown katana or none.
    static Type EquippedType();

    /// A gesture has set the attack off; with a sword, at every stroke.
    engine::Event<> OnStartAttack;
    /// True when an attack or a stroke begins, false when a stroke ends.
    engine::Event<bool> OnActiveAttack;
    /// A double touch with the advanced katana, armed or not.
    engine::Event<> OnDoubleTap;

    /// Listens for that attack's gesture, disarmed.
    void Init(Type attackType);
    bool ReadyToAttack() const { return _readyToAttack; }
    void SetReadyToAttack(bool ready);
    /// Both stop listening and end the attack.
    void Destroy();
    void OnGameOver() { Destroy(); }

private:
    void onSwordTouchBegan(engine::Vec2 position);
    void onSwordTouchMoved(engine::Vec2 position);
    void onSwordTouchEnded(engine::Vec2 position);
    void onShaked();
    void onLightingTouch(engine::Vec2 position);
    void onWindGesture();

    void createWind1();
    void createWind2();
    template <class T>
    T& createAttack(AttackType type);
    void destroyAttack();
    void announceStart();
    engine::Task<> coolLighting();

    battle::BattleField& _battleField;
    InputController& _inputController;
    SpecialAttackFactory& _specialFactory;
    engine::Object& _spawnRoot;
    BlockHolds& _holds;
    engine::Ref<ISpecialAttack> _currentAttack;
    /// The next gesture may start an attack.
    bool _canAttack = false;
    bool _readyToAttack = false;
    engine::Vec2 _lastPosition{};
    Type _attackType = Type::KATANA_BASIC;
    /// How many enemies the next shake strikes.
    int _blockQuantity = 0;
    bool _canLightingAttack = false;
};

} // namespace player
