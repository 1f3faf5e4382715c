/*
 * Fills a registry with a factory for each of the game's skill effects. `Seed` goes through the
 * effect classes one by one, and `add` ties the class's own key to a function that makes a new
 * instance. No effect is created here; that waits until the registry is asked for its key.
 */
#include "chapter/skills/SkillEffectInstaller.h"

#include "chapter/skills/SkillEffectRegistry.h"
#include "chapter/skills/effects/BounceAoeEffect.h"
#include "chapter/skills/effects/BounceDamageEffect.h"
#include "chapter/skills/effects/GumEffect.h"
#include "chapter/skills/effects/MagicWallEffect.h"
#include "chapter/skills/effects/PierceEffect.h"
#include "chapter/skills/effects/PushBackEffect.h"
#include "chapter/skills/effects/RiotShieldEffect.h"
#include "chapter/skills/effects/SecondChanceEffect.h"
#include "chapter/skills/effects/SlowZoneEffect.h"
#include "chapter/skills/effects/SnowBallEffect.h"
#include "chapter/skills/effects/SplitEffect.h"
#include "chapter/skills/effects/StunEffect.h"
#include "chapter/skills/effects/ThunderboltEffect.h"
#include "chapter/skills/effects/VacuumEffect.h"
#include "chapter/skills/effects/WhirlwindEffect.h"

namespace chapter {

namespace {

// The class needs a static `Key` and a default constructor; its parameters reach it later through
// `Init`.
template <class Effect>
void add(SkillEffectRegistry& registry)
{
    registry.Register(Effect::Key, [] { return std::make_unique<Effect>(); });
}

} // namespace

void SkillEffectInstaller::Seed(SkillEffectRegistry& registry)
{
    // The order is free as long as the keys differ, since a later factory replaces one with an
    // equal key. An effect left out of this list is unknown to `Create`, and picking its skill
    // then starts nothing.
    add<BounceDamageEffect>(registry);
    add<BounceAoeEffect>(registry);
    add<StunEffect>(registry);
    add<PushBackEffect>(registry);
    add<ThunderboltEffect>(registry);
    add<SlowZoneEffect>(registry);
    add<VacuumEffect>(registry);
    add<GumEffect>(registry);
    add<PierceEffect>(registry);
    add<SplitEffect>(registry);
    add<SecondChanceEffect>(registry);
    add<MagicWallEffect>(registry);
    add<WhirlwindEffect>(registry);
    add<RiotShieldEffect>(registry);
    add<SnowBallEffect>(registry);
}

} // namespace chapter
