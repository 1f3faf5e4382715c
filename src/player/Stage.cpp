/*
 * Puts together what a run needs on the field: input, gun, joystick, energy, special attacks and
 * the spawners of items. The constructor first builds the parts, handing earlier ones to later
 * ones, and then registers effect pools and attack items with the arena and the factory. Last,
 * `wireItems` gives the gun and the arena callbacks that reach the other parts, so that neither
 * has to know them.
 */
#include "player/Stage.h"

#include "battle/Arena.h"
#include "battle/Layers.h"
#include "battle/coins/Coin.h"
#include "battle/effects/EffectSpawner.h"
#include "battle/effects/FreezeHitEffect.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "data/tables/DataService.h"
#include "engine/render/Picture.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"
#include "player/EnergyBar.h"
#include "player/EnergyCircle.h"
#include "player/EnergyEffect.h"
#include "player/Gun.h"
#include "player/InputController.h"
#include "player/Joystick.h"
#include "player/attacks/AttackTemplates.h"
#include "player/attacks/SpecialAttackController.h"
#include "player/attacks/SpecialAttackOverlay.h"
#include "player/pickups/LevelUpEffect.h"
#include "player/pickups/RewardBoxSpawner.h"
#include "player/pickups/UpgradeGunSpawner.h"
#include "player/powerups/BombExplosion.h"
#include "player/powerups/FireBreathAttack.h"
#include "player/powerups/PositionSpawnPowerupManager.h"
#include "player/powerups/PowerUpItemsSpawner.h"
#include "player/powerups/PowerUpStats.h"

namespace player {

namespace {

/// Keeps the run's bonuses for as long as the scene lives.
struct StatsHolder final : engine::Component {
    // The component on the root owns the bonuses; the stage takes them from here and hands them to
    // the power-up spawner.
    PowerUpStats Stats;
};

// Five of these are one-shot effects on the common effects layer; the other three come from
// classes that supply their own template. The two backthrow effects share a picture name and
// differ in type and in the last name.
std::vector<battle::EffectTemplate> itemEffectTemplates()
{
    using enum battle::Effect::Type;
    using battle::OneShotEffect;
    using battle::SortingLayer::Effects;
    return {OneShotEffect(FREEZE_EXPLOSION, "pickups/freezing_wind", "freeze_active", Effects),
            OneShotEffect(BACKTHROW_EXPLOSION, "pickups/double_throw", "backthrow_active", Effects),
            OneShotEffect(BACKTHROW_RECEIVED_EFFECT, "pickups/double_throw", "backthrow_effect", Effects),
            OneShotEffect(FIRE_ACTIVE, "pickups/fire_breath", "fire_active", Effects),
            OneShotEffect(FIRE_HIT, "effects/fire_hit", "fire_hit", Effects),
            BombExplosion::Template(),
            battle::FreezeHitEffect::Template(),
            LevelUpEffect::Template()};
}

/// Gives the gun and the arena what they need of the items.
void wireItems(battle::Arena& arena, Gun& gun, SpecialAttackFactory& factory, RewardBoxSpawner& boxes)
{
    // The callbacks below hold references to the effects, the gun, the factory and the boxes, so
    // these must live for as long as the callbacks can be called.
    battle::EffectSpawner& effects = arena.Effects();
    effects.AddPools(itemEffectTemplates());
    engine::Picture::Preload("pickups", engine::Picture::Variants::WithSilhouettes);
    engine::Picture::Preload("effects/fire_cone");

    // Creating a FIRE attack runs this on the new cone object. The component it adds is what
    // `CreateFireCone` then looks up as `IFireCone`, so the gun needs only the interface.
    factory.Construct({{AttackType::FIRE, [&effects](engine::Object& cone) { cone.Add<FireBreathAttack>(effects); }}});
    gun.CreateFireCone = [&]() -> IFireCone& {
        return factory.Create(AttackType::FIRE, gun.GetObject()).Get<IFireCone>();
    };
    gun.ShowBackthrowReceived = [&] {
        // The position is read at the time of the call, so the effect appears where the gun is
        // then.
        effects.Spawn(battle::Effect::Type::BACKTHROW_RECEIVED_EFFECT, gun.GetObject().Position());
    };
    arena.Ring().CreateTreasure = std::bind_front(&RewardBoxSpawner::CreateTreasure, &boxes);
    // Asks the gun at each call instead of storing an answer now, because the power-up can change
    // during a run. Both conditions must hold: the outfit alone or the freeze wind alone is not
    // enough.
    arena.Coins().PaysForEveryKill = [&gun] {
        return gun.Outfit().OutfitType() == Outfit::Type::OUTFIT_7 && gun.PowerUpType() == PowerUp::Type::FREEZE_WIND;
    };
}

} // namespace

// Members are initialized in the order in which the class declares them, not in the order of this
// list. Later ones use earlier ones, such as the gun the input controller and the energy circle
// the energy bar, so the declarations must keep this order. The types are written with `player::`
// where a member of the same name hides them.
Stage::Stage(engine::Object& root, battle::Arena& arena)
    : InputController(root.AddChild("InputController").Add<player::InputController>()),
      Gun(BuildGun(root, InputController)),
      Joystick(BuildJoystick(root, InputController)),
      EnergyBar(BuildEnergyBar(root, arena.Field(), G::DataService().BlockConfig().DefaultRopeCircleSize)),
      EnergyCircle(BuildEnergyCircle(root, arena.Effects(), EnergyBar.GetObject())),
      SpecialAttackFactory(root.AddChild("SpecialAttacks").Add<player::SpecialAttackFactory>()),
      SpecialAttackController(SpecialAttackFactory.GetObject().Add<player::SpecialAttackController>(
          arena.Field(), InputController, SpecialAttackFactory, SpecialAttackFactory.GetObject())),
      SpecialAttackOverlay(BuildSpecialAttackOverlay(root)),
      PowerUpStats(root.Add<StatsHolder>().Stats),
      PositionSpawnPowerupManager(root.Add<player::PositionSpawnPowerupManager>()),
      PowerUpItemsSpawner(
          root.AddChild("PowerUps")
              .Add<player::PowerUpItemsSpawner>(arena.Effects(), Gun, PowerUpStats, PositionSpawnPowerupManager)),
      UpgradeGunSpawner(
          root.AddChild("GunUpgrades").Add<player::UpgradeGunSpawner>(arena.Effects(), PositionSpawnPowerupManager)),
      RewardBoxSpawner(root.AddChild("RewardBoxes").Add<player::RewardBoxSpawner>(arena))
{
    // This template needs the finished energy bar, so it is registered here and not with the item
    // effects.
    arena.Effects().AddPools({EnergyEffect::Template(EnergyBar, arena.Effects().SpawnRoot())});
    arena.Effects().AddPools(KatanaEffectTemplates());
    SpecialAttackFactory.Construct(KatanaAttackItems(InputController, arena.Effects()));
    wireItems(arena, Gun, SpecialAttackFactory, RewardBoxSpawner);
}

} // namespace player
