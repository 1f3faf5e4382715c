/*
 * Runs a blast as two things side by side: a routine that widens a trigger circle, and an
 * animation whose end closes the effect. `Init` sets the damage and starts both. Kills are counted
 * as they are reported, and `finish` turns the count into quest progress before the effect goes.
 */
#include "player/powerups/BombExplosion.h"

#include "battle/Layers.h"
#include "battle/effects/EffectSpawner.h"
#include "battle/health/Damage.h"
#include "data/quests/QuestService.h"
#include "data/tables/DataService.h"
#include "engine/animation/Rig.h"
#include "engine/core/ScopeExit.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"

namespace player {

namespace {
// Shares of the full radius, each held for `StepSeconds`. A radius of 2 gives 0.4, 1, 2 and 2, so
// the repeated last step keeps the full size for another quarter of a second.
constexpr std::array RadiusSteps{0.2f, 0.5f, 1.0f, 1.0f};
constexpr float StepSeconds = 0.25f;
} // namespace

battle::EffectTemplate BombExplosion::Template()
{
    return {Type::BOME_EXPLOSION, [](engine::Object& object) -> Effect& { return object.Add<BombExplosion>(); }};
}

BombExplosion& BombExplosion::Spawn(battle::EffectSpawner& effects, engine::Vec2 position)
{
    return effects.Spawn<BombExplosion>(Type::BOME_EXPLOSION, position);
}

BombExplosion::BombExplosion()
    : _rig(GetObject().AddChild("Blast").Add<engine::Rig>(
          {.name = "effects/bomb_explosion", .layer = battle::SortingLayer::Shurikens})),
      _circle(
          GetObject().Add<engine::Collider>({.trigger = true, .meets = engine::MaskOf(battle::PhysicsLayer::Block)})),
      _damage(GetObject().Add<battle::Damage>())
{
    engine::Rig::Preload("effects/bomb_explosion");
    // The circle stays off until `grow` runs, so a blast that has been spawned but not initialised
    // touches nothing.
    _circle.SetEnabled(false);
    // Subscribed once here but asks `IsBomb` at each kill, so it follows the weapon that `Init`
    // sets later.
    _damage.OnBlockKilled.Subscribe(this, [this] { _enemyKilledByBoom += IsBomb() ? 1 : 0; });
}

void BombExplosion::Init(float radius, int damage, bool isBomb)
{
    _damage.Amount = damage;
    _damage.Weapon = isBomb ? battle::Weapon::Bomb : battle::Weapon::Other;
    _enemyKilledByBoom = 0;
    // Scales only the child that carries the picture. The circle sits on the parent and gets its
    // radius from `grow`, so it is not scaled a second time.
    _rig.GetObject().SetLocalScale(radius * G::DataService().PowerUpConfig().BombConfig.RendererSizeRatio);
    _rig.Play("bomb_explosion").OnComplete.Subscribe(this, &BombExplosion::finish);
    StartRoutine(grow(radius));
}

bool BombExplosion::IsBomb() const
{
    return _damage.Weapon == battle::Weapon::Bomb;
}

engine::Task<> BombExplosion::grow(float radius)
{
    // Switches the circle off however the routine ends, also when it is dropped before its last
    // step.
    const engine::ScopeExit switchOff([this] { _circle.SetEnabled(false); });
    _circle.SetEnabled(true);
    for (const float step : RadiusSteps) {
        _circle.SetRadius(radius * step);
        co_await engine::Seconds(StepSeconds);
    }
}

void BombExplosion::finish()
{
    using enum data::TargetType;
    if (_enemyKilledByBoom > 1) {
        for (const auto& [target, kills] : {std::pair{Doublekill, 2}, {Triplekill, 3}, {Quadrakill, 4}}) {
            // Whole-number division, and the same kills count towards each target: 5 kills report
            // 2 doubles, 1 triple and 1 quadruple. With 3 kills the last report carries 0.
            G::QuestService().TrackingQuestProgress(data::ActionType::Get, target, true, data::ConditionType::Bomb,
                                                    _enemyKilledByBoom / kills);
        }
    }
    DestroyEffect();
}

} // namespace player
