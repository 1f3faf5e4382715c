#pragma once

#include <array>
#include <string_view>

/// The three tiers of quests, by the numbers that the profile stores.
namespace data::QuestDifficulty {

inline constexpr int None = 0;
inline constexpr int Easy = 1;
inline constexpr int Medium = 2;
inline constexpr int Hard = 3;
inline constexpr std::array All{Easy, Medium, Hard};

constexpr bool IsTier(int difficulty)
{
    return difficulty >= Easy && difficulty <= Hard;
}

/// A quest's id contains the name of its tier.
constexpr int Of(std::string_view questId)
{
    if (questId.find("Easy") != questId.npos) {
        return Easy;
    }
    if (questId.find("Medium") != questId.npos) {
        return Medium;
    }
    return questId.find("Hard") != questId.npos ? Hard : None;
}

} // namespace data::QuestDifficulty
