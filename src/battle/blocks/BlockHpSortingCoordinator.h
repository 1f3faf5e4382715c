#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace battle {

class BattleField;
class Block;
class IBattleObject;

/// Ranks the blocks by height whenever one comes or goes, so that the numbers of blocks at one depth keep a steady
/// order, the lowest in front. The ranks are worked out once a frame, before drawing: a crowded fight has dozens of
/// comings and goings in a frame, and sorting the field for each of them grew with the square of the crowd.
class BlockHpSortingCoordinator final : public engine::Component {
public:
    explicit BlockHpSortingCoordinator(BattleField& battleField);

private:
    void onAdded(IBattleObject& obj);
    void onRemoved(IBattleObject& obj);
    void LateUpdate() override;

    std::vector<engine::Ref<Block>> _blocks;
    bool _changed = false;
};

} // namespace battle
