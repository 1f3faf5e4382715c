#pragma once

#include "battle/field/BattleParts.h"
#include "battle/field/IBattleObject.h"

namespace battle {
class EffectSpawner;
}

namespace engine {
class Rig;
}

namespace player {

/// Something on the field that is collected by shooting it. It builds its figure, collider and number on its object.
class FieldItem : public battle::IBattleObject {
public:
    battle::BattleObjectKind Kind() const override { return _kind; }
    battle::Destroyer& Destroyer() const override { return _parts.Destroyer; }
    battle::HealthDisplay& HealthDisplay() const { return _parts.HealthDisplay; }
    engine::Rig& SkeletonAnimation() const { return _rig; }

protected:
    FieldItem(battle::BattleObjectKind kind, std::string_view rig, battle::EffectSpawner& effects);

    /// Gives it its hit points. `onDead` runs before the destroyer hears of the death.
    void arm(int health, bool canAffect, std::function<void()> onDead);
    /// Plays the entrance, during which shurikens pass through it, and then loops `idle`; `between` may come first.
    void appear(std::string_view entrance, std::string_view idle, std::string_view between = {});

    battle::EffectSpawner& _effects;
    engine::Rig& _rig;

private:
    void OnStart() override;

    battle::BattleObjectKind _kind;
    battle::BattleParts _parts;
};

} // namespace player
