/*
 * Leads an object back to its pool: Assets::Destroy finds this component, and
 * ObjectPool::AddObject does the rest.
 */
#include "foundation/pools/Poolable.h"

#include "engine/core/Log.h"
#include "foundation/pools/ObjectPool.h"

namespace foundation {

Poolable::Poolable(ObjectPool* pool) : _pool(pool) {}

void Poolable::ReturnToPool()
{
    if (_pool) {
        _pool->AddObject(*this);
        return;
    }
    engine::Log::Warning("XXXXWarrning: Object added poolable component, but cannot pool {}", GetObject().Name());
    GetObject().Destroy();
}

} // namespace foundation
