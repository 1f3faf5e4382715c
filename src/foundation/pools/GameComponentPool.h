#pragma once

#include "engine/scene/Object.h"
#include "foundation/pools/IPoolListener.h"

#include <algorithm>
#include <functional>

namespace foundation {

/// How many items a `GameComponentPool` starts with, and how it grows when they are all in use.
struct PoolSettings {
    enum class Growth { OneAtATime, Doubling };

    int InitialSize = 0;
    Growth Grow = Growth::OneAtATime;
};

/// A pool that belongs to one scene, of objects known by their component `T`. Unlike the pools behind `Assets` it makes
/// items ahead of play, and its factory may wire them to the scene.
template <class T>
class GameComponentPool : public engine::Owner {
public:
    /// Fills a new, inactive object and returns its `T`.
    using Factory = std::function<T&(engine::Object&)>;

    /// Makes the first items at once. They are named `itemName` and rest below `poolParent`.
    GameComponentPool(engine::Object& poolParent, std::string itemName, PoolSettings settings, Factory factory)
        : _poolParent(poolParent), _itemName(std::move(itemName)), _growth(settings.Grow), _factory(std::move(factory))
    {
        create(settings.InitialSize);
    }

    /// Hands out an item, which the caller then places.
    T& Spawn()
    {
        // Only the last one is handed out, so only those after the last that can be need looking at.
        while (!_idle.empty() && (!_idle.back() || _idle.back()->IsBeingDestroyed())) {
            _idle.pop_back();
        }
        if (_idle.empty()) {
            create(_growth == PoolSettings::Growth::Doubling ? std::max(_size, 1) : 1);
        }
        T& item = *_idle.back();
        _idle.pop_back();
        NotifySpawned(item.GetObject());
        return item;
    }

    /// Takes an item back, where it stands. A second return is ignored.
    void Despawn(T& item)
    {
        engine::Object& object = item.GetObject();
        if (object.IsRecycled() || object.IsBeingDestroyed() || std::ranges::count(_leaving, &item) > 0) {
            return;
        }
        _leaving.push_back(&item);
        object.SetActive(false);
        object.SetParent(_poolParent.Get(), engine::Object::Keep::WorldPlacement);
        NotifyRecycled(object);
        _leaving.pop_back();
        _idle.emplace_back(item);
    }

    /// How many items have been made.
    int Size() const { return _size; }

private:
    void create(int count)
    {
        for (int i = 0; i < count; ++i) {
            engine::Object& object = _poolParent->AddChild(_itemName);
            object.SetActive(false);
            _idle.emplace_back(_factory(object));
            object.SetRecycled(true);
            ++_size;
        }
    }

    engine::Ref<engine::Object> _poolParent;
    std::string _itemName;
    PoolSettings::Growth _growth = PoolSettings::Growth::OneAtATime;
    Factory _factory;
    int _size = 0;
    std::vector<engine::Ref<T>> _idle;
    /// The items whose listeners are being told, and which may try to return them once more.
    std::vector<T*> _leaving;
};

} // namespace foundation
