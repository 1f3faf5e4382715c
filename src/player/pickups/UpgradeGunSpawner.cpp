/*
 * Creates gun upgrades and counts them in `_n`, which lengthens the wait before the next one and
 * is saved with the run. Turns go through `spawn2`, which has the shared position manager place
 * the pickup and keeps a reference for saving, while `Spawn` chooses the place from the caller's
 * signs. Both take the amount and the hit points from the data tables by way of `createNext`.
 * `LoadData` has to follow `Init`, which resets the counter and empties the list.
 */
#include "player/pickups/UpgradeGunSpawner.h"

#include "battle/health/Health.h"
#include "data/saves/GameDataService.h"
#include "data/tables/DataService.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "player/powerups/PositionSpawnPowerupManager.h"
#include "player/powerups/PowerUpItemsSpawner.h"

#include <algorithm>

namespace player {

namespace {

constexpr int BaseInterval = 22;
constexpr int IntervalPerDrop = 4;
/// Far beyond any run, and far below where the interval's sum would overflow.
constexpr int MostDrops = 1'000'000;

const data::GameData& snapshot()
{
    return G::GameDataService().GetGameData();
}

} // namespace

UpgradeGunSpawner::UpgradeGunSpawner(battle::EffectSpawner& effects, PositionSpawnPowerupManager& positions)
    : _effects(effects), _positions(positions)
{
}

void UpgradeGunSpawner::Init()
{
    // From 0, `spawn2` spends its first turn on raising the counter to 1; from 1, the first turn
    // can already drop a pickup.
    _n = snapshot().IsFromTutorial ? 0 : 1;
    recalcValues();
    _activeUpgradeGun.clear();
    IsPrepareSpecialAttack = false;
}

UpgradeGun& UpgradeGunSpawner::Spawn(float sideX, float sideY)
{
    using Bands = PositionSpawnPowerupManager;
    // Called once for each axis, so the two distances are drawn separately: signs of -1 and 1 with
    // draws of 3 and 5 give the position (-3, 5).
    const auto distance = [] { return foundation::XRandom::Range(Bands::Inner, Bands::Outer); };
    UpgradeGun& pickup = createNext();
    pickup.GetObject().SetPosition({sideX * distance(), sideY * distance()});
    return pickup;
}

data::GameData::UpgradeGunSpawner UpgradeGunSpawner::GameData() const
{
    data::GameData::UpgradeGunSpawner record{.CoolDownInSeconds = _cooldownInSeconds, .N = _n};
    for (const engine::Ref<UpgradeGun>& pickup : _activeUpgradeGun) {
        // A reference can be empty, and a spent pickup can still be in the list, so both are
        // passed over before anything is read for the save.
        if (pickup && !pickup->Health().IsDead() && !pickup->IsBeingDestroyed()) {
            record.ActiveUpgradeGun.push_back(pickup->GameData());
        }
    }
    return record;
}

void UpgradeGunSpawner::LoadData(const data::GameData::UpgradeGunSpawner& data)
{
    // A run that comes from the tutorial keeps the counter and the empty list that `Init` gave it.
    if (snapshot().IsFromTutorial) {
        return;
    }
    // A damaged counter must neither make the interval negative, which would drop a pickup every frame, nor overflow.
    _n = std::clamp(data.N, 0, MostDrops);
    _cooldownInSeconds = data.CoolDownInSeconds;
    for (const data::GameData::UpgradeGun& saved : data.ActiveUpgradeGun) {
        // Saving leaves spent pickups out; one without hit points could never be collected.
        if (saved.Health <= 0) {
            continue;
        }
        // This uses `create` and not `createNext`: the restored pickups are already part of the
        // saved counter, and they keep their own amount and hit points instead of the tables'
        // values.
        _activeUpgradeGun.emplace_back(create(saved.Amount, saved.Health))->GetObject().SetPosition(saved.Position);
    }
}

UpgradeGun* UpgradeGunSpawner::spawn2()
{
    // The first turn after the tutorial is skipped.
    if (_n == 0) {
        _n = 1;
        return nullptr;
    }
    // Leaving before `createNext` keeps the counter as it is, so a turn that may not drop does not
    // lengthen the interval.
    if (!IsDroppable("level_up")) {
        return nullptr;
    }
    UpgradeGun& pickup = createNext();
    _positions.Place(pickup);
    // Clearing empty references at each drop keeps the list from growing through the run.
    std::erase(_activeUpgradeGun, nullptr);
    _activeUpgradeGun.emplace_back(pickup);
    return &pickup;
}

float UpgradeGunSpawner::calcTimeDelayWhenInit()
{
    return C::GameConfig::FirstPowerUpDelay;
}

float UpgradeGunSpawner::calcTimeToNextWave()
{
    const bool fast = snapshot().GameMode == data::GameModeABTesting::SpeedX2;
    // With `_n` at 1 the result is 22 + 4 * 1 = 26, and 30 after one drop. In the SpeedX2 mode the
    // same steps give 23 and 24.
    return static_cast<float>(BaseInterval + (fast ? 1 : IntervalPerDrop) * _n);
}

UpgradeGun& UpgradeGunSpawner::create(float amount, int health)
{
    auto& pickup = GetObject().AddChild("UpgradeGun").Add<UpgradeGun>(_effects);
    pickup.Init(amount, health);
    // Relays the pickup's own callback to the spawner's event, so listeners subscribe once and not
    // to every pickup.
    pickup.OnUpgradeGun = [this](UpgradeGun& collected) { OnUpgradeGun.Raise(collected); };
    return pickup;
}

UpgradeGun& UpgradeGunSpawner::createNext()
{
    ++_n;
    const data::DataService& tables = G::DataService();
    return create(tables.GetLevelUpFirerate(), engine::RoundToInt(tables.PowerUpConfig().LevelUpConfig.Health));
}

} // namespace player
