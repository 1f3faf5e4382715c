#pragma once

#include "engine/core/Shared.h"

#include <unordered_map>

namespace engine {
class Object;
}

namespace battle {

class Damage;

/// The objects that hurt on contact right now, each with its `Damage`.
class BattleObjectMapper {
public:
    static BattleObjectMapper& Instance() { return engine::Shared<BattleObjectMapper>(); }

    /// False, and no change, when the object is mapped already.
    bool Add(const engine::Object& obj, Damage& component) { return _objectMap.emplace(&obj, &component).second; }
    void Delete(const engine::Object& obj) { _objectMap.erase(&obj); }
    Damage* Get(const engine::Object& obj) const;
    void Clear() { _objectMap.clear(); }
    int Count() const { return static_cast<int>(_objectMap.size()); }

private:
    std::unordered_map<const engine::Object*, Damage*> _objectMap;
};

} // namespace battle
