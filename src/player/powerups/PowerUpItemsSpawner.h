#pragma once

#include "battle/spawning/Spawner.h"
#include "player/powerups/PowerUp.h"

namespace player {

class Gun;
class PositionSpawnPowerupManager;
class PowerUpStats;

/// Drops a power-up every half minute or so, each tougher than the last. `OnCreated` announces it, for the field.
class PowerUpItemsSpawner final : public battle::Spawner<battle::IBattleObject> {
public:
    PowerUpItemsSpawner(battle::EffectSpawner& effects, const Gun& gun, const PowerUpStats& stats,
                        PositionSpawnPowerupManager& positions);

    /// Any but a bomb has been collected, and is still in place.
    engine::Event<PowerUp&> OnPowerUp;

    void Init();
    int Counter() const { return _counter; }
    /// An item of the run's strength that is neither placed, counted nor announced.
    PowerUp& Create(PowerUp::Type type, int health);
    /// Sets off a small bomb at once.
    void InitBombWhenCritDamage(engine::Vec2 position);

    data::GameData::PowerUpSpawner GameData() const;
    /// After `Init`. The restored items are not announced.
    void LoadData(const data::GameData::PowerUpSpawner& data);

private:
    battle::IBattleObject* spawn2() override;
    float calcTimeDelayWhenInit() override { return calcTimeToNextWave(); }
    float getRatioSpawnPerTime() override { return 1.0f; }
    float calcTimeToNextWave() override;

    float durationOf(PowerUp::Type type) const;

    battle::EffectSpawner& _effects;
    const Gun& _gun;
    const PowerUpStats& _powerUpStats;
    PositionSpawnPowerupManager& _positions;
    std::vector<PowerUp::Type> _droppable;
    std::vector<engine::Ref<PowerUp>> _activePowerUps;
    int _counter = 0;
};

/// Whether the balance table lets the item of that key drop.
bool IsDroppable(std::string_view key);

} // namespace player
