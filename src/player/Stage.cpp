#include "player/Stage.h"

#include "battle/Arena.h"
#include "battle/effects/EffectSpawner.h"
#include "data/tables/DataService.h"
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

namespace player {

Stage::Stage(engine::Object& root, battle::Arena& arena)
    : InputController(root.AddChild("InputController").Add<player::InputController>()),
      Gun(BuildGun(root, InputController)),
      Joystick(BuildJoystick(root, InputController)),
      EnergyBar(BuildEnergyBar(root, arena.Field(), G::DataService().BlockConfig().DefaultRopeCircleSize)),
      EnergyCircle(BuildEnergyCircle(root, arena.Effects(), EnergyBar.GetObject())),
      SpecialAttackFactory(root.AddChild("SpecialAttacks").Add<player::SpecialAttackFactory>()),
      SpecialAttackController(SpecialAttackFactory.GetObject().Add<player::SpecialAttackController>(
          arena.Field(), InputController, SpecialAttackFactory, SpecialAttackFactory.GetObject())),
      SpecialAttackOverlay(BuildSpecialAttackOverlay(root))
{
    arena.Effects().AddPools({EnergyEffect::Template(EnergyBar, arena.Effects().SpawnRoot())});
    arena.Effects().AddPools(KatanaEffectTemplates());
    SpecialAttackFactory.Construct(KatanaAttackItems(InputController, arena.Effects()));
}

} // namespace player
