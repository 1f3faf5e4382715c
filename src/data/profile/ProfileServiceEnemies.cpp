/*
 * Tracks how many block kinds the player has opened by comparing scores with the threshold table
 * from the block configuration. The count in the profile doubles as an index into that table, so
 * the getters, the unlock step and the multiplier all depend on its staying in range.
 */
#include "data/profile/ProfileService.h"

#include "data/tables/DataService.h"
#include "engine/core/Log.h"
#include "foundation/G.h"

#include <algorithm>

namespace data {

namespace {

const std::vector<int>& thresholds()
{
    return G::DataService().BlockConfig().ScoreToUnlockNewBlock;
}

// The cast comes before the subtraction, so an empty table gives -1 and not a huge unsigned
// number.
int lastThresholdIndex()
{
    return static_cast<int>(thresholds().size()) - 1;
}

} // namespace

void ProfileService::keepUnlockedKindsInRange()
{
    // The first kind is open from the start, and the last threshold opens the last.
    const int kinds = std::clamp(BlockTypeUnlocked(), 1, std::max(lastThresholdIndex(), 1));
    if (kinds != BlockTypeUnlocked()) {
        engine::Log::Warning("[ProfileService] BlockTypeUnlocked {} is out of reach; it becomes {}",
                             BlockTypeUnlocked(), kinds);
        _profile.BlockTypeUnlocked = kinds;
    }
}

bool ProfileService::IsUnclockAll() const
{
    return BlockTypeUnlocked() >= lastThresholdIndex();
}

int ProfileService::GetNextScoreToUnlockEnemey() const
{
    return thresholds().at(IsUnclockAll() ? lastThresholdIndex() : BlockTypeUnlocked() + 1);
}

// With five thresholds and 2 unlocked, the span runs from entry 2 to entry 3. Once 4 are unlocked
// it stays at entries 3 to 4.
int ProfileService::GetPrevScoreToUnlockEnemy() const
{
    return thresholds().at(IsUnclockAll() ? lastThresholdIndex() - 1 : BlockTypeUnlocked());
}

int ProfileService::GetIndexMilestone() const
{
    if (!IsUnclockAll()) {
        return std::max(BlockTypeUnlocked() - 1, 0);
    }
    // Beyond the last unlock, each further multiple of its score is one more milestone.
    const int last = thresholds().at(lastThresholdIndex());
    // With 4 unlocked, a last threshold of 1000 and a best score of 2500, this is 4 + 2 - 2 = 4.
    return BlockTypeUnlocked() + (last == 0 ? 0 : BestScore() / last) - 2;
}

// Opens at most one kind per call, even when the score passes several thresholds.
bool ProfileService::CheckAndUnlockNextBlockType(int score)
{
    for (int i = 0; i <= lastThresholdIndex(); ++i) {
        if (i > BlockTypeUnlocked() && score >= thresholds()[i]) {
            store(_profile.BlockTypeUnlocked, BlockTypeUnlocked() + 1);
            return true;
        }
    }
    return false;
}

float ProfileService::GetCurrentMultiplier() const
{
    return G::DataService().BlockConfig().MultiplierScoreUnlock.at(BlockTypeUnlocked());
}

} // namespace data
