#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace foundation {

class ObjectPool;

/// Marks an object that belongs to an `ObjectPool`.
class Poolable final : public engine::Component {
public:
    explicit Poolable(ObjectPool* pool = nullptr);

    /// Gives the object back; without a pool it is destroyed, with a warning.
    void ReturnToPool();

private:
    friend class ObjectPool;

    engine::Ref<ObjectPool> _pool;
    bool _returned = false;
};

} // namespace foundation
