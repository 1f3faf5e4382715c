#pragma once

#include "battle/effects/EffectTemplates.h"
#include "foundation/pools/GameComponentPool.h"

#include <memory>
#include <vector>

namespace battle {

/// Starts the scene's effects from one pool for each type, and keeps track of them until they end.
class EffectSpawner final : public engine::Component {
public:
    explicit EffectSpawner(foundation::PoolSettings poolSettings);
    ~EffectSpawner() override;

    /// Throws `engine::InvalidOperation` for a type that has a pool already.
    void AddPools(const std::vector<EffectTemplate>& templates);

    /// A started effect, below the spawn root. Throws `engine::InvalidOperation` for a type without a pool.
    Effect& Spawn(Effect::Type type, engine::Vec2 position = {});
    /// The same, for a caller that knows the type's class.
    template <class T>
    T& Spawn(Effect::Type type, engine::Vec2 position = {})
    {
        return dynamic_cast<T&>(Spawn(type, position));
    }

    void RemoveAll();
    void RemoveByType(Effect::Type type);
    void RemoveByTypeAndKind(Effect::Type type, Effect::Kind kind);

    /// How many of the type have been started and have not ended.
    int Count(Effect::Type type) const;
    engine::Object& SpawnRoot() const { return _spawnRoot; }

private:
    void onEffectDestroy(Effect& effect);
    void removeIf(const std::function<bool(const Effect&)>& matches);
    /// Drops an ended effect from the list without searching it.
    void forget(Effect& effect);
    EffectPool* poolOf(Effect::Type type) const;

    foundation::PoolSettings _poolSettings;
    engine::Object& _poolParent;
    engine::Object& _spawnRoot;
    /// Each type's pool at the type's number, or null.
    std::vector<std::unique_ptr<EffectPool>> _effectPools;
    /// The started effects in the order they started; an ended one leaves an empty slot until the gaps are closed. Each
    /// effect knows its slot.
    std::vector<engine::Ref<Effect>> _effectCache;
    std::size_t _emptySlots = 0;
};

} // namespace battle
