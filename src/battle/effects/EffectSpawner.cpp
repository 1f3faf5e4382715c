/*
 * Hands out effects from per-type pools and lists those that are running. Spawn takes one from its
 * pool, places it, runs Init and records it; the effect's OnDestroy then leads back to forget,
 * which empties its slot. The remove calls go through DoDestroy, so an effect with a last
 * animation stays listed and counted until that has played. AddPools has to run for a type before
 * its first Spawn.
 */
#include "battle/effects/EffectSpawner.h"

#include "battle/effects/EffectPool.h"

#include <fmt/core.h>

namespace battle {

using engine::Ref;

EffectSpawner::EffectSpawner(foundation::PoolSettings poolSettings)
    : _poolSettings(poolSettings),
      _poolParent(GetObject().AddChild("EffectPoolParent")),
      _spawnRoot(GetObject().AddChild("SpawnRoot"))
{
}

EffectSpawner::~EffectSpawner() = default;

void EffectSpawner::AddPools(const std::vector<EffectTemplate>& templates)
{
    for (const EffectTemplate& source : templates) {
        if (poolOf(source.Type)) {
            throw engine::InvalidOperation(fmt::format("Effect type {} has two pools", static_cast<int>(source.Type)));
        }
        const auto index = static_cast<std::size_t>(source.Type);
        if (index >= _effectPools.size()) {
            _effectPools.resize(index + 1);
        }
        _effectPools[index] = std::make_unique<EffectPool>(_poolParent, source, _poolSettings);
    }
}

Effect& EffectSpawner::Spawn(Effect::Type type, engine::Vec2 position)
{
    EffectPool* pool = poolOf(type);
    if (!pool) {
        throw engine::InvalidOperation(fmt::format("Effect type {} has no pool", static_cast<int>(type)));
    }
    Effect& effect = pool->Spawn();
    // AttachTo may have left a reused effect under a battle object, so each spawn moves it back.
    effect.GetObject().SetParent(&_spawnRoot);
    effect.GetObject().SetPosition(position);
    effect.Init();
    effect.OnDestroy.Subscribe(this, &EffectSpawner::onEffectDestroy);
    // Gives up a slot still held from an earlier life, so the effect is not listed twice. As this
    // can shorten the list, the new slot is taken from the size afterwards.
    forget(effect);
    effect._spawnSlot = _effectCache.size();
    _effectCache.emplace_back(effect);
    return effect;
}

EffectPool* EffectSpawner::poolOf(Effect::Type type) const
{
    const auto index = static_cast<std::size_t>(type);
    return index < _effectPools.size() ? _effectPools[index].get() : nullptr;
}

void EffectSpawner::onEffectDestroy(Effect& effect)
{
    effect.OnDestroy.Unsubscribe(this);
    forget(effect);
}

void EffectSpawner::forget(Effect& effect)
{
    const std::optional<std::size_t> slot = std::exchange(effect._spawnSlot, std::nullopt);
    if (!slot) {
        return;
    }
    _effectCache[*slot] = {};
    ++_emptySlots;
    // Closing the gaps now and then keeps the list in the order of starting, at a constant cost for each effect.
    if (_emptySlots * 2 > _effectCache.size()) {
        // With five slots, the third to empty gives 3 * 2 > 5: the two effects left move to 0 and
        // 1 and are renumbered, since their stored slots index this list.
        std::erase_if(_effectCache, [](const Ref<Effect>& tracked) { return !tracked; });
        _emptySlots = 0;
        for (std::size_t i = 0; i < _effectCache.size(); ++i) {
            _effectCache[i]->_spawnSlot = i;
        }
    }
}

void EffectSpawner::RemoveAll()
{
    removeIf([](const Effect&) { return true; });
}

void EffectSpawner::RemoveByType(Effect::Type type)
{
    removeIf([&](const Effect& effect) { return effect.EffectType() == type; });
}

void EffectSpawner::RemoveByTypeAndKind(Effect::Type type, Effect::Kind kind)
{
    removeIf([&](const Effect& effect) { return effect.EffectType() == type && effect.EffectKind() == kind; });
}

void EffectSpawner::removeIf(const std::function<bool(const Effect&)>& matches)
{
    // A copy, because DoDestroy may end an effect at once, and forget then changes or shortens the
    // list during the loop.
    const std::vector<Ref<Effect>> tracked = _effectCache;
    for (const Ref<Effect>& effect : tracked) {
        if (effect.Live() && matches(*effect)) {
            effect->DoDestroy();
        }
    }
}

int EffectSpawner::Count(Effect::Type type) const
{
    return static_cast<int>(std::ranges::count_if(
        _effectCache, [&](const Ref<Effect>& effect) { return effect && effect->EffectType() == type; }));
}

} // namespace battle
