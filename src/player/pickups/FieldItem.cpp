/*
 * Assembles the parts that collectable objects share and leaves the start to derived classes:
 * `arm` sets the health and the death handler, `appear` plays the entrance. `_rig` is declared
 * ahead of `_parts`, which is built from it.
 */
#include "player/pickups/FieldItem.h"

#include "battle/Layers.h"
#include "battle/effects/HitSparks.h"
#include "battle/field/BlockCollider.h"
#include "battle/field/Destroyer.h"
#include "battle/field/PooledObjectDestroy.h"
#include "battle/health/DamageFlash.h"
#include "battle/health/Health.h"
#include "battle/health/HealthDisplay.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Object.h"

namespace player {

namespace {
constexpr float Radius = 0.62f;
}

FieldItem::FieldItem(battle::BattleObjectKind kind, std::string_view rig, battle::EffectSpawner& effects)
    : _effects(effects),
      _rig(GetObject().Add<engine::Rig>({.name = rig, .layer = battle::SortingLayer::Figures})),
      _kind(kind),
      _parts(battle::AddBattleParts(GetObject(), _rig, engine::Shape::Circle(Radius)))
{
    GetObject().Add<battle::PooledObjectDestroy>();
    GetObject().Add<battle::DamageFlash>(_rig, _parts.Health);
    GetObject().Add<battle::HitSparks>(_parts.Health, effects);
}

void FieldItem::arm(int health, bool canAffect, std::function<void()> onDead)
{
    _parts.Health.Init(health, health, canAffect);
    // Registered before the destroyer's `Init` below. Keep that order, as `onDead` is promised to
    // run before the destroyer hears of the death.
    _parts.Health.OnDead.Subscribe(this, [this, onDead] {
        _parts.Health.OnDead.Unsubscribe(this);
        onDead();
    });
    _parts.HealthDisplay.Init();
    _parts.Destroyer.Init();
}

void FieldItem::appear(std::string_view entrance, std::string_view idle, std::string_view between)
{
    _parts.BlockCollider.EnableCollider(false);
    // Tied to the entrance alone, so the item can already be hit and shows its number while
    // `between` plays.
    _rig.Play(entrance).OnComplete.Subscribe(this, [this] {
        _parts.BlockCollider.EnableCollider(true);
        _parts.HealthDisplay.ShowText(true);
    });
    if (!between.empty()) {
        _rig.Queue(between);
    }
    _rig.Queue(idle, engine::Loop::Yes);
}

void FieldItem::OnStart()
{
    // Taken once from the starting height; nothing here refreshes it when the item moves.
    _rig.SetSortingOrder(battle::DepthOrder(Position().y));
}

} // namespace player
