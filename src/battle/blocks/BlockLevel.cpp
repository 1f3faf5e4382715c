#include "battle/blocks/BlockLevel.h"

#include "battle/blocks/BlockKinds.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/C.h"
#include "foundation/G.h"

namespace battle {

int BlockLevel::GetCurrentLevel(data::BlockType type)
{
    return GetLevel(type, G::ProfileService().BestScore(), G::DataService().BlockConfig().ScoreToUnlockNewBlock);
}

int BlockLevel::GetLevel(data::BlockType type, int bestScore, const std::vector<int>& scoreToUnlockNewBlock)
{
    constexpr int BenchMark = C::GameConfig::BenchMark;
    if (bestScore < BenchMark) {
        return 0;
    }
    const int level = bestScore / BenchMark;
    // A kind that had to be unlocked gains its level as far past the benchmark as its unlock was past zero; the kinds
    // that the classic mode does not send have none.
    const int order = KindOf(type).Order;
    if (order >= ClassicKindCount) {
        return 0;
    }
    if (order < ClassicKindsAtStart) {
        return level;
    }
    return bestScore % BenchMark < scoreToUnlockNewBlock.at(static_cast<std::size_t>(order)) ? level - 1 : level;
}

} // namespace battle
