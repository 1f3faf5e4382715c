#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JsonMembers;
}

namespace chapter {

struct BlockXpReward {
    std::string BlockType;
    int Xp = 0;

    void Members(engine::JsonMembers& json);
};

/// How much experience each level of a run needs and each enemy gives.
struct LevelXpConfig {
    /// What it takes to leave level 1, 2, ...; the last entry serves every later level.
    std::vector<int> XpPerLevel;
    std::vector<BlockXpReward> BlockXpRewards;
    int DefaultBlockXp = 10;

    int GetXpForLevel(int level) const;
    /// The name is that of a `Block::Type`, or empty for what is no enemy.
    int GetXpForBlock(std::string_view blockTypeName) const;

    void Members(engine::JsonMembers& json);
};

} // namespace chapter
