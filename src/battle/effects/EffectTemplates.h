#pragma once

#include "battle/effects/Effect.h"

#include <functional>
#include <vector>

namespace battle {

/// A recipe for one type of effect.
struct EffectTemplate {
    Effect::Type Type = Effect::Type::NONE;
    /// Fills a new, inactive object and preloads its pictures. It may hand it things of the scene.
    std::function<Effect&(engine::Object&)> Build;
};

/// The effects of the battlefield itself. Those of attacks and items come in through `EffectSpawner::AddPools`.
std::vector<EffectTemplate> BattleEffectTemplates();

/// A `SkeletonEffect` that plays one animation of a rig.
EffectTemplate OneShotEffect(Effect::Type type, std::string rig, std::string animation, int sortingLayer);

} // namespace battle
