/*
 * Keeps one pool for each template name, below a root object that survives scene loads. GetPool
 * finds or makes the pool, TakeObject reuses an idle copy or builds one, and AddObject puts it
 * back on the list that takeIdle empties from the end.
 */
#include "foundation/pools/ObjectPool.h"

#include "engine/core/Shared.h"
#include "foundation/pools/IPoolListener.h"
#include "foundation/pools/Poolable.h"

#include <unordered_map>

namespace foundation {

using engine::Object;

namespace {

struct Pools {
    Pools() { root.KeepAcrossLoads(); }

    Object& root = Object::Create("ZPools");
    std::unordered_map<std::string, engine::Ref<ObjectPool>> byName;
};

} // namespace

ObjectPool& ObjectPool::GetPool(const Template& source)
{
    // Its name may have been changed since, and the pools end with the engine.
    if (ObjectPool* known = source.Pool.Get(); known && known->_template.Name == source.Name) {
        return *known;
    }
    auto& pools = engine::Shared<Pools>();
    // Templates of the same name share this pool, which builds its copies with the recipe of the
    // first.
    engine::Ref<ObjectPool>& pool = pools.byName[source.Name];
    if (!pool) {
        pool = pools.root.AddChild(source.Name + " Pool").Add<ObjectPool>(source);
    }
    source.Pool = pool;
    return *pool;
}

ObjectPool::ObjectPool(Template source) : _template(std::move(source)) {}

Object& ObjectPool::TakeObject(Object* parent)
{
    Poolable* copy = takeIdle();
    if (!copy) {
        Object& fresh = parent ? parent->AddChild(_template.Name) : Object::Create(_template.Name);
        copy = &fresh.Add<Poolable>(this);
        _template.Build(fresh);
    } else if (parent || !_template.DontReparent) {
        // Out from under the pool, so that a copy that is never returned ends with its scene.
        copy->GetObject().SetParent(parent);
    }
    // Cleared before the listeners run, so that a copy returned from within OnSpawn is accepted.
    copy->_returned = false;
    NotifySpawned(copy->GetObject());
    return copy->GetObject();
}

void ObjectPool::AddObject(Poolable& copy)
{
    // The mark is set before the listeners are told, so a return from within OnRecycle is ignored.
    if (copy.IsBeingDestroyed() || std::exchange(copy._returned, true)) {
        return;
    }
    Object& object = copy.GetObject();
    NotifyRecycled(object);
    object.SetActive(false);
    if (!_template.DontReparent) {
        object.SetParent(&GetObject());
    }
    // Listed last, so that a listener that takes an object meanwhile cannot be handed this one.
    _availableObjects.emplace_back(copy);
}

Poolable* ObjectPool::takeIdle()
{
    // Copies destroyed while idle are still listed, and are dropped here.
    while (!_availableObjects.empty()) {
        Poolable* copy = _availableObjects.back().Get();
        _availableObjects.pop_back();
        if (copy && !copy->IsBeingDestroyed()) {
            return copy;
        }
    }
    return nullptr;
}

} // namespace foundation
