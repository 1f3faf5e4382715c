#include "foundation/pools/IPoolListener.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace foundation {

namespace {

void notify(const engine::Object& object, void (IPoolListener::*notification)())
{
    // By index, because a listener may add components.
    const std::size_t count = object.Components().size();
    for (std::size_t i = 0; i < count; ++i) {
        if (auto* listener = dynamic_cast<IPoolListener*>(object.Components()[i].get())) {
            engine::Guarded([&] { (listener->*notification)(); });
        }
    }
}

} // namespace

void NotifySpawned(engine::Object& object)
{
    // The life begins first, so that references taken on being enabled belong to it.
    object.SetRecycled(false);
    object.SetActive(true);
    notify(object, &IPoolListener::OnSpawn);
}

void NotifyRecycled(engine::Object& object)
{
    notify(object, &IPoolListener::OnRecycle);
    object.SetRecycled(true);
}

} // namespace foundation
