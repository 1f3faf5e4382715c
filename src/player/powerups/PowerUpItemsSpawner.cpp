/*
 * Drops power-ups at random intervals, picking among the kinds that the balance table allowed when
 * `Init` ran. `Create` builds an item of either class and serves normal turns, restored saves and
 * the instant bomb alike; placing and tracking are left to its callers. A counter of drops raises
 * the hit points from one item to the next and is saved with the run. `LoadData` has to follow
 * `Init`, which clears the counter and the list.
 */
#include "player/powerups/PowerUpItemsSpawner.h"

#include "battle/health/Health.h"
#include "data/saves/GameDataService.h"
#include "data/tables/DataService.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "player/powerups/Bomb.h"
#include "player/powerups/PositionSpawnPowerupManager.h"
#include "player/powerups/PowerUpStats.h"

namespace player {

using Type = PowerUp::Type;

namespace {

constexpr int ShortestInterval = 27;
constexpr int LongestInterval = 32;
// Pairs each type with its key in the balance table. `LoadData` also uses it to recognise saved
// types, so a kind left out here can neither drop nor be restored.
constexpr std::array<std::pair<Type, std::string_view>, 4> Kinds{{{Type::BOMB, "bomb"},
                                                                  {Type::FREEZE_WIND, "freeze_wind"},
                                                                  {Type::DOUBLE_THROW, "double_throw"},
                                                                  {Type::FIRE_BREATH, "fire_breath"}}};

float baseHealthOf(Type type)
{
    const data::PowerUpConfig& config = G::DataService().PowerUpConfig();
    switch (type) {
    case Type::BOMB:
        return config.BombConfig.Health;
    case Type::FREEZE_WIND:
        return config.FreezeConfig.Health;
    case Type::DOUBLE_THROW:
        return config.DoubleThrowConfig.Health;
    // Fire breath has no case of its own, so a new kind would silently get its hit points until a
    // case is added.
    default:
        return config.FireBreathConfig.Health;
    }
}

} // namespace

bool IsDroppable(std::string_view key)
{
    const auto& allowed = G::DataService().BlockConfig().DroppableItems;
    // A missing list allows every key, whereas a list that is present but empty allows none.
    return !allowed || std::ranges::count(*allowed, key) > 0;
}

PowerUpItemsSpawner::PowerUpItemsSpawner(battle::EffectSpawner& effects, const Gun& gun, const PowerUpStats& stats,
                                         PositionSpawnPowerupManager& positions)
    : _effects(effects), _gun(gun), _powerUpStats(stats), _positions(positions)
{
}

void PowerUpItemsSpawner::Init()
{
    // Emptied first, so that a second `Init` does not enter the kinds twice and change the odds.
    _droppable.clear();
    for (const auto& [type, key] : Kinds) {
        if (IsDroppable(key)) {
            _droppable.push_back(type);
        }
    }
    _counter = 0;
    _activePowerUps.clear();
    recalcValues();
}

PowerUp& PowerUpItemsSpawner::Create(Type type, int health)
{
    engine::Object& object = GetObject().AddChild("PowerUp");
    if (type == Type::BOMB) {
        auto& bomb = object.Add<Bomb>(_effects, _gun, _powerUpStats);
        bomb.Init(engine::RoundToInt(G::DataService().PowerUpConfig().BombConfig.Damage), health);
        return bomb;
    }
    auto& item = object.Add<TimedPowerUp>(type, _effects);
    // The duration is fixed when the item is created, so a bonus gained while it lies on the field
    // does not lengthen it.
    item.Init(health, durationOf(type));
    item.OnPowerUpStart = [this](PowerUp& collected) { OnPowerUp.Raise(collected); };
    return item;
}

void PowerUpItemsSpawner::InitBombWhenCritDamage(engine::Vec2 position)
{
    // The cast holds because `Create` builds a `Bomb` for this type. No hit points are needed, as
    // the bomb is set off directly.
    auto& bomb = static_cast<Bomb&>(Create(Type::BOMB, 0));
    bomb.GetObject().SetPosition(position);
    bomb.GetObject().SetLocalScale(C::GameConfig::Outfit::Outfit8::SizeBomb);
    // Comes last, because the blast is spawned at once at the bomb's current position.
    bomb.ActiveBomb();
}

data::GameData::PowerUpSpawner PowerUpItemsSpawner::GameData() const
{
    data::GameData::PowerUpSpawner record{.CoolDownInSeconds = _cooldownInSeconds, .CurrentCounter = _counter};
    for (const engine::Ref<PowerUp>& item : _activePowerUps) {
        // Skips items that are gone or spent but not yet cleared from the list, so a save holds
        // only those that can still be collected.
        if (item && !item->Health().IsDead() && !item->IsBeingDestroyed()) {
            record.ActivePowerUpItems.push_back(item->GameData());
        }
    }
    return record;
}

void PowerUpItemsSpawner::LoadData(const data::GameData::PowerUpSpawner& data)
{
    // After the tutorial the values from `Init` stand, and the saved items are not brought back.
    if (G::GameDataService().GetGameData().IsFromTutorial) {
        return;
    }
    _counter = data.CurrentCounter;
    _cooldownInSeconds = data.CoolDownInSeconds;
    for (const data::GameData::PowerUp& saved : data.ActivePowerUpItems) {
        const bool known = std::ranges::any_of(Kinds, [&](const auto& kind) { return kind.first == saved.Type; });
        // An unknown type would make the `TimedPowerUp` constructor throw and stop the loading, so
        // it is left out, as is an item without hit points. Whether the kind may still drop is not
        // asked.
        if (known && saved.Health > 0) {
            _activePowerUps.emplace_back(Create(saved.Type, saved.Health))->GetObject().SetPosition(saved.Position);
        }
    }
}

battle::IBattleObject* PowerUpItemsSpawner::spawn2()
{
    // A choice needs at least one entry. Leaving here also keeps the counter from rising on a turn
    // that drops nothing.
    if (_droppable.empty()) {
        return nullptr;
    }
    const Type type = foundation::RandomHelper::Choice(_droppable);
    // The counter rises after it is read, so the first drop gets no extra. With a base of 100 and
    // an increase of 10, the third drop has 100 + 10 * 2 = 120.
    const float extra = G::DataService().PowerUpConfig().HealthInscrease * static_cast<float>(_counter++);
    PowerUp& item = Create(type, engine::RoundToInt(baseHealthOf(type) + extra));
    _positions.Place(item);
    std::erase(_activePowerUps, nullptr);
    // Tracked only for saving; items that other code makes through `Create` do not enter this
    // list.
    _activePowerUps.emplace_back(item);
    return &item;
}

float PowerUpItemsSpawner::calcTimeToNextWave()
{
    // Drawn afresh for each wait, and also used for the delay before the first drop.
    return static_cast<float>(foundation::XRandom::Range(ShortestInterval, LongestInterval + 1));
}

float PowerUpItemsSpawner::durationOf(Type type) const
{
    const data::DataService& tables = G::DataService();
    switch (type) {
    case Type::FREEZE_WIND:
        // The bonus is added in the same unit as the base: 5 with a bonus of 1.5 lasts 6.5.
        return _powerUpStats.Apply("freeze", "duration", tables.GetFreezeDuration());
    case Type::DOUBLE_THROW:
        return _powerUpStats.Apply("double_throw", "duration", tables.GetDoubleThrowDuration());
    default:
        // Fire breath takes its duration straight from the table, so bonuses do not reach it.
        return tables.PowerUpConfig().FireBreathConfig.Duration;
    }
}

} // namespace player
