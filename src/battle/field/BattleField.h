#pragma once

#include "battle/blocks/ActivePriority.h"
#include "data/tables/PowerUpType.h"
#include "data/tables/SpecialAttackType.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"

#include <optional>
#include <vector>

namespace battle {

class Block;
class EffectSpawner;
class IBattleObject;

/// The registry of a scene's battle objects. It announces their coming and going, answers questions about where they
/// are, and does things to all blocks at once.
///
/// The lists it returns are snapshots of pointers that stay valid for the frame. Whoever hurts blocks while walking
/// one skips those whose destroyer says that they are gone.
class BattleField final : public engine::Owner {
public:
    explicit BattleField(EffectSpawner& effectSpawner);

    /// The object is not listed yet.
    engine::Event<IBattleObject&> OnAdded;
    /// The object is still listed and still has its markers. It was killed if its hit points are 0.
    engine::Event<IBattleObject&> OnRemoved;
    engine::Event<> OnOMCDone;

    /// Forgets every object, without events.
    void Init();
    void Add(IBattleObject& obj, bool isOnSpecialAttack = false);
    void RemoveAll();

    std::vector<IBattleObject*> GetAllObjects() const;
    std::vector<Block*> GetAllBlocks() const;
    int CountBlocks() const;
    bool AnyBlockWithin(engine::Vec2 center, float radius) const;
    /// The nearest objects, items included, nearest first; none at all when there are fewer than `quantity`.
    std::vector<IBattleObject*> FindClosestBlocks(engine::Vec2 position, int quantity) const;
    /// Where the nearest living block is, or failing that the nearest item.
    std::optional<engine::Vec2> TryGetAutoAimTarget(engine::Vec2 from) const;

    void SetActiveAll(bool active, ActivePriority priority);
    void OnGameOver();
    /// Only the freezing wind does anything to blocks.
    void UsePowerUp(bool active, data::PowerUpType power);
    void UsePowerUpOnBlock(Block& block, data::PowerUpType power);
    /// Hands out or takes back the coin and energy markers of a special attack.
    void UseSpecialAttack(bool active);
    /// Stuns or releases the blocks among `objects`; only lightning does.
    void UseSpecialEffectOnBlock(bool useEffect, const std::vector<IBattleObject*>& objects,
                                 data::SpecialAttackType type);
    /// What `GE_ACTIVE_DOUBLE_ITEM` last said.
    bool IsDoubleThrow() const { return _isDoubleThrow; }

    /// Clears the blocks in the box for a revive, which does not count as killing them, and then waits.
    engine::Task<> DoOneMoreChance(engine::Rect bounds, float seconds);
    bool IsOneMoreChance() const { return _onOneMoreChance; }
    /// Gives the number cleared.
    int ClearEnemiesInRadius(engine::Vec2 center, float radius);

private:
    /// An entry of the list. The bare pointer lets a look for one object pass over the others without reading their
    /// lives.
    struct Listed {
        explicit Listed(IBattleObject& listed);
        IBattleObject* Live() const { return life.Live(); }
        bool Is(const IBattleObject& other) const { return obj == &other && life.Live(); }

        IBattleObject* obj;
        engine::Ref<IBattleObject> life;
    };

    void removeBattleFieldObj(IBattleObject& obj);
    int clearBlocks(const std::function<bool(engine::Vec2)>& isInside);
    void createFreezeWindEffect(Block& block);
    void createEnergyEffect(IBattleObject& item);

    EffectSpawner& _effectSpawner;
    std::vector<Listed> _objs;
    /// Counts the changes to `_objs`, so that a removal knows whether its listeners have moved the entries.
    std::size_t _edits = 0;
    /// The length at which `Add` next sweeps the list.
    std::size_t _sweepAt = 0;
    bool _onOneMoreChance = false;
    bool _isDoubleThrow = false;
};

} // namespace battle
