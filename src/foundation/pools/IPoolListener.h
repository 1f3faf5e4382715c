#pragma once

namespace engine {
class Object;
}

namespace foundation {

/// A component that is told when its own object leaves or enters a pool. This, not the constructor, is where a pooled
/// thing resets itself.
class IPoolListener {
public:
    virtual void OnSpawn() = 0;
    virtual void OnRecycle() = 0;

protected:
    ~IPoolListener() = default;
};

/// For pools: begins a new life of the object and activates it, then tells its listeners in component order.
void NotifySpawned(engine::Object& object);
/// For pools: tells the listeners, for whom the object is still alive, then ends its life.
void NotifyRecycled(engine::Object& object);

} // namespace foundation
