/*
 * Builds pooled effects from a copy of their template, then stamps on each the type, the pool it
 * returns to and the scale that OnSpawn restores.
 */
#include "battle/effects/EffectPool.h"

namespace battle {

EffectPool::EffectPool(engine::Object& poolParent, const EffectTemplate& source, foundation::PoolSettings settings)
    : GameComponentPool(poolParent, "Effect", settings, [this, source](engine::Object& object) -> Effect& {
          Effect& effect = source.Build(object);
          effect._effectType = source.Type;
          effect._pool = this;
          effect._templateScale = object.LocalScale();
          return effect;
      })
{
}

} // namespace battle
