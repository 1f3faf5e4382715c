/*
 * Gives each block on the field a rank by height for its health display. The field's events edit a
 * list and set a flag, and LateUpdate sorts only when the flag is set. A display remembers its
 * block's slot in that list, so slots have to be rewritten whenever the list is rebuilt.
 */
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
        // Clears an older entry first, so a block that is added again does not stand in the list
        // twice.
        unlist(*block);
        block->HealthDisplay().SetListedAt(_blocks.size());
        _blocks.emplace_back(block);
        _changed = true;
    }
}

void BlockHpSortingCoordinator::onRemoved(IBattleObject& obj)
{
    if (Block* block = obj.AsBlock()) {
        unlist(*block);
        _changed = true;
    }
}

void BlockHpSortingCoordinator::unlist(const Block& block)
{
    // The slot may be from a ranking that has since let the block go: it counts only if the block is still there.
    if (const std::size_t slot = block.HealthDisplay().ListedAt();
        slot < _blocks.size() && _blocks[slot].Get() == &block) {
        _blocks[slot] = {};
    }
}

void BlockHpSortingCoordinator::LateUpdate()
{
    if (!std::exchange(_changed, false)) {
        return;
    }
    _byHeight.clear();
    for (const Ref<Block>& block : _blocks) {
        if (block.Live()) {
            _byHeight.emplace_back(block->Position().y, block);
        }
    }
    // Stable, so blocks of equal height keep their earlier order: heights 3, 1, 3 get the ranks 0,
    // 2, 1.
    std::ranges::stable_sort(_byHeight, std::greater(), &std::pair<float, Ref<Block>>::first);
    _blocks.clear();
    for (const auto& [height, block] : _byHeight) {
        block->HealthDisplay().SetListedAt(_blocks.size());
        block->HealthDisplay().SetTieRank(static_cast<int>(_blocks.size()));
        _blocks.push_back(block);
    }
}

} // namespace battle
