#pragma once

#include "data/saves/GameData.h"
#include "engine/core/Callback.h"
#include "player/pickups/FieldItem.h"

namespace player {

class LevelUpEffect;

/// A pickup that makes the gun faster.
class UpgradeGun final : public FieldItem {
public:
    explicit UpgradeGun(battle::EffectSpawner& effects);

    /// When it is collected, and still in place.
    engine::Callback<UpgradeGun&> OnUpgradeGun;

    void Init(float amount, int health);
    /// Shots a second.
    float Amount() const { return _amount; }
    /// At the pickup's position.
    LevelUpEffect& CreateActiveEffect() const;
    data::GameData::UpgradeGun GameData() const;

private:
    float _amount = 0.0f;
};

} // namespace player
