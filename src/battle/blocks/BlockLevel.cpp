#include "battle/blocks/BlockLevel.h"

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
    using enum data::BlockType;
    constexpr int BenchMark = C::GameConfig::BenchMark;
    if (bestScore < BenchMark) {
        return 0;
    }
    const int level = bestScore / BenchMark;
    // A kind that had to be unlocked gains its level as far past the benchmark as its unlock was past zero.
    const auto delayedBy = [&](int unlock) {
        return bestScore % BenchMark < scoreToUnlockNewBlock.at(unlock) ? level - 1 : level;
    };
    switch (type) {
    case SalmonNigiri:
    case Onigiri:
    case OnigiriSankakuBottomLeft:
    case OnigiriSankakuTopLeft:
    case OnigiriSankakuTopRight:
    case OnigiriSankakuBottomRight:
        return level;
    case NegikiriSakura:
        return delayedBy(2);
    case MochiMizuSakura:
        return delayedBy(3);
    case Tamago:
        return delayedBy(4);
    case Kakigori:
        return delayedBy(5);
    case Gummybear:
        return delayedBy(6);
    default:
        return 0;
    }
}

} // namespace battle
