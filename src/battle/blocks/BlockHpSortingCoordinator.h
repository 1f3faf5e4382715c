#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <utility>
#include <vector>

namespace battle {

class BattleField;
class Block;
class IBattleObject;

/// Ranks the blocks by height whenever one comes or goes, so that the numbers of blocks at one depth keep a steady
/// order, the lowest in front. The ranks are worked out once a frame, before drawing: a crowded fight has dozens of
/// comings and goings in a frame, and sorting the field for each of them grew with the square of the crowd. A coming
/// or going leaves a gap where the block stood, found through the slot that its number keeps, so that neither searches
/// the list either.
class BlockHpSortingCoordinator final : public engine::Component {
public:
    explicit BlockHpSortingCoordinator(BattleField& battleField);

private:
    void onAdded(IBattleObject& obj);
    void onRemoved(IBattleObject& obj);
    void LateUpdate() override;
    void unlist(const Block& block);

    /// In the order of the last ranking, then of coming; an empty entry is a block that has gone since.
    std::vector<engine::Ref<Block>> _blocks;
    /// The blocks with their heights, taken once for the sort.
    std::vector<std::pair<float, engine::Ref<Block>>> _byHeight;
    bool _changed = false;
};

} // namespace battle
