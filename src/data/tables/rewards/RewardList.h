#pragma once

#include <string>
#include <vector>

namespace data {

class JsonValue;

/// The rewards of one prize: "gold", "stamia" (stamina) or "multi" (a factor on the coins of the run).
struct RewardList {
    RewardList() = default;
    explicit RewardList(const JsonValue& json);

    /// -1 for a reward that the prize does not hold.
    int GetRewardNumberByRewardID(std::string_view id) const;

    std::string ID;
    std::vector<std::string> RewardID;
    /// Parallel to `RewardID`.
    std::vector<int> RewardNumber;
    /// The coins of a "gold" reward: entry n - 1 for a player who has unlocked n kinds.
    std::vector<int> RewardMulti;
};

} // namespace data
