/*
 * Answers experience lookups from the loaded tables, with a fallback wherever a table has no
 * entry.
 */
#include "chapter/draft/LevelXpConfig.h"

#include "engine/core/JsonRecord.h"

#include <algorithm>

namespace chapter {

namespace {

constexpr int XpWithoutTable = 100;

} // namespace

void BlockXpReward::Members(engine::JsonMembers& json)
{
    json("block_type", BlockType);
    json("xp", Xp);
}

int LevelXpConfig::GetXpForLevel(int level) const
{
    // Must precede the cast to size_t, which would turn a negative level into a huge one.
    if (level < 1) {
        return 0;
    }
    if (XpPerLevel.empty()) {
        return XpWithoutTable;
    }
    // With entries 50, 80 and 120, level 1 gives 50, and level 9 is capped to 3 and gives 120.
    return XpPerLevel[std::min(static_cast<size_t>(level), XpPerLevel.size()) - 1];
}

int LevelXpConfig::GetXpForBlock(std::string_view blockTypeName) const
{
    const auto reward = std::ranges::find(BlockXpRewards, blockTypeName, &BlockXpReward::BlockType);
    // An empty name takes the default even if a reward has an empty type.
    return blockTypeName.empty() || reward == BlockXpRewards.end() ? DefaultBlockXp : reward->Xp;
}

void LevelXpConfig::Members(engine::JsonMembers& json)
{
    json("xp_per_level", XpPerLevel);
    json("block_xp_rewards", BlockXpRewards);
    json("default_block_xp", DefaultBlockXp);
}

} // namespace chapter
