#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace battle {

class BattleField;
class Block;
class IBattleObject;

/// Ranks the blocks by height whenever one comes or goes, so that the numbers of blocks at one depth keep a steady
/// order, the lowest in front.
class BlockHpSortingCoordinator final : public engine::Component {
public:
    explicit BlockHpSortingCoordinator(BattleField& battleField);

private:
    void onAdded(IBattleObject& obj);
    void onRemoved(IBattleObject& obj);
    void recompute();

    std::vector<engine::Ref<Block>> _blocks;
};

} // namespace battle
