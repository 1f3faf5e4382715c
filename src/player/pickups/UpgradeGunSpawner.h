#pragma once

#include "battle/spawning/Spawner.h"
#include "player/pickups/UpgradeGun.h"

namespace player {

class PositionSpawnPowerupManager;

/// Drops gun upgrades, ever more rarely. `OnCreated` announces them, for the field.
class UpgradeGunSpawner final : public battle::Spawner<UpgradeGun> {
public:
    UpgradeGunSpawner(battle::EffectSpawner& effects, PositionSpawnPowerupManager& positions);

    engine::Event<UpgradeGun&> OnUpgradeGun;
    /// While this is set, turns drop nothing.
    bool IsPrepareSpecialAttack = false;

    void Init();
    int N() const { return _n; }
    /// One in the quarter of the field that the two signs name, unannounced.
    UpgradeGun& Spawn(float sideX, float sideY);

    data::GameData::UpgradeGunSpawner GameData() const;
    /// After `Init`. The restored pickups are not announced.
    void LoadData(const data::GameData::UpgradeGunSpawner& data);

private:
    UpgradeGun* spawn2() override;
    float calcTimeDelayWhenInit() override;
    float getRatioSpawnPerTime() override { return IsPrepareSpecialAttack ? 0.0f : 1.0f; }
    float calcTimeToNextWave() override;

    UpgradeGun& create(float amount, int health);
    UpgradeGun& createNext();

    battle::EffectSpawner& _effects;
    PositionSpawnPowerupManager& _positions;
    std::vector<engine::Ref<UpgradeGun>> _activeUpgradeGun;
    int _n = 0;
};

} // namespace player
