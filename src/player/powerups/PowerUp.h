#pragma once

#include "data/saves/GameData.h"
#include "data/tables/PowerUpType.h"
#include "engine/core/Callback.h"
#include "player/pickups/FieldItem.h"

namespace player {

/// A dropped power-up. What a collected one does to the run is up to the run's controller.
class PowerUp : public FieldItem {
public:
    using Type = data::PowerUpType;

    /// When it is collected, and still in place. A bomb never calls it.
    engine::Callback<PowerUp&> OnPowerUpStart;

    Type PowerType() const { return _powerType; }
    /// How long it lasts once collected.
    float TimeLast() const { return _timeLast; }
    data::GameData::PowerUp GameData() const;

protected:
    PowerUp(Type type, battle::BattleObjectKind kind, std::string_view rig, battle::EffectSpawner& effects)
        : FieldItem(kind, rig, effects), _powerType(type)
    {
    }

    float _timeLast = 0.0f;

private:
    Type _powerType = Type::NORMAL;
};

/// The freezing wind, the double throw and the fire breath, which differ only in their looks.
class TimedPowerUp final : public PowerUp {
public:
    TimedPowerUp(Type type, battle::EffectSpawner& effects);

    void Init(int health, float timeLast);
};

} // namespace player
