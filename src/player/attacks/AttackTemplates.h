#pragma once

#include "battle/effects/EffectTemplates.h"
#include "player/attacks/SpecialAttackFactory.h"

namespace battle {
class EffectSpawner;
}

namespace player {

class InputController;

/// The attack objects of the katanas, for a scene's factory.
std::vector<AttackItem> KatanaAttackItems(InputController& input, battle::EffectSpawner& effects);
/// The effects that those attacks spawn.
std::vector<battle::EffectTemplate> KatanaEffectTemplates();

} // namespace player
