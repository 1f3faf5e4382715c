#include "battle/blocks/BlockHpSortingCoordinator.h"

#include "battle/blocks/Block.h"
#include "battle/field/BattleField.h"
#include "battle/health/HealthDisplay.h"

#include <utility>

namespace battle {

using engine::Ref;

BlockHpSortingCoordinator::BlockHpSortingCoordinator(BattleField& battleField)
{
    battleField.OnAdded.Subscribe(this, &BlockHpSortingCoordinator::onAdded);
    battleField.OnRemoved.Subscribe(this, &BlockHpSortingCoordinator::onRemoved);
}

void BlockHpSortingCoordinator::onAdded(IBattleObject& obj)
{
    if (Block* block = obj.AsBlock()) {
        std::erase(_blocks, Ref(block));
        _blocks.emplace_back(block);
        _changed = true;
    }
}

void BlockHpSortingCoordinator::onRemoved(IBattleObject& obj)
{
    if (Block* block = obj.AsBlock()) {
        std::erase(_blocks, Ref(block));
        _changed = true;
    }
}

void BlockHpSortingCoordinator::LateUpdate()
{
    if (!std::exchange(_changed, false)) {
        return;
    }
    std::erase_if(_blocks, [](const Ref<Block>& block) { return !block.Live(); });
    std::ranges::stable_sort(_blocks, std::greater(), [](const Ref<Block>& block) { return block->Position().y; });
    int rank = 0;
    for (const Ref<Block>& block : _blocks) {
        block->HealthDisplay().SetTieRank(rank++);
    }
}

} // namespace battle
