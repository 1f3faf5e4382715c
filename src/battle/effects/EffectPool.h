#pragma once

#include "battle/effects/EffectTemplates.h"
#include "foundation/pools/GameComponentPool.h"

namespace battle {

/// A scene's stock of one type of effect.
class EffectPool final : public foundation::GameComponentPool<Effect> {
public:
    EffectPool(engine::Object& poolParent, const EffectTemplate& source, foundation::PoolSettings settings);
};

} // namespace battle
