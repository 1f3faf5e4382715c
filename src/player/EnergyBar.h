#pragma once

#include "data/tables/SpecialAttackType.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace battle {
class BattleField;
class IBattleObject;
} // namespace battle

namespace engine {
class Animator;
class Sprite;
} // namespace engine

namespace foundation {
class XCurveSlider;
}

namespace player {

/// The curved gauge that pays for the special attack. It gains the charge of every charged enemy that dies and leaks
/// slowly until it is full; then it waits for the attack, during which it runs empty.
class EnergyBar final : public engine::Component {
public:
    struct AnimatorParam {
        static constexpr const char* Ready = "ready";
        static constexpr const char* Ready2 = "ready2";
        static constexpr const char* OnAdd = "onAdd";
    };

    /// An icon on the bar that lights up.
    struct Marker {
        void SetLit(bool lit) const;

        engine::Sprite& icon;
        const char* normalPicture = "";
        const char* activePicture = "";
    };

    struct Layout {
        foundation::XCurveSlider& progressBar;
        engine::Animator& animator;
        /// The empty end; the katana is at the full one.
        engine::Object& startPoint;
        Marker katana;
        Marker mask;
    };

    EnergyBar(battle::BattleField& battleField, const Layout& layout);

    /// Once for each filling.
    engine::Event<> OnMaxEnergy;
    /// The special attack has used it all.
    engine::Event<> OnFinishCooldown;

    /// The special attack lasts `countdownTimer` seconds.
    void Init(float current, float max, float depleteEnergyRatePerSeconds, float countdownTimer,
              data::SpecialAttackType attackType);
    void LoadData(float current);
    /// Stops gaining.
    void Destroy();
    void OnGameOver();
    void ResetEnergyBar();

    float Current() const { return _current; }
    /// How full it is shown, from 0 to 1.
    float GetValue() const;

    /// Starts a full bar running empty.
    void UseSpecialAttack();
    void CancelSpecialAttack();

    /// Shows where the bar holds enough for the masked character's ability.
    void InitPointOfMaskInBar();
    void SubEnergyWhenActiveMask(float energyValue);

    /// The middle of the arc, where orbs fly to.
    engine::Vec2 Inlet() const;
    void DoAddEnergyAnim();

private:
    void Update() override;
    void onRemoved(battle::IBattleObject& object);
    void drainForAttack();
    void leak();
    void becomeFull();
    void updateDisplay();

    battle::BattleField& _battleField;
    Layout _layout;
    float _current = 0.0f;
    float _max = 0.0f;
    float _depleteEnergyRatePerSeconds = 0.0f;
    float _cooldownInSeconds = 0.0f;
    float _countdownTimer = 0.0f;
    data::SpecialAttackType _attactType = data::SpecialAttackType::KATANA_BASIC;
    bool _isMaximum = false;
    bool _useSpecialAttack = false;
    bool _hasActive = false;
};

/// The bar with its pictures, as an arc of that radius over the parent's origin.
EnergyBar& BuildEnergyBar(engine::Object& parent, battle::BattleField& battleField, float radius);

} // namespace player
