#pragma once

#include <array>
#include <string_view>

namespace data {

/// The three catalogues of quests. The numbers are the difficulties that the profile stores.
enum class QuestTier { None = 0, Easy = 1, Medium = 2, Hard = 3 };

inline constexpr std::array AllQuestTiers{QuestTier::Easy, QuestTier::Medium, QuestTier::Hard};

/// A quest's id contains the name of its tier.
constexpr QuestTier QuestTierOf(std::string_view id)
{
    if (id.find("Easy") != std::string_view::npos) {
        return QuestTier::Easy;
    }
    if (id.find("Medium") != std::string_view::npos) {
        return QuestTier::Medium;
    }
    return id.find("Hard") != std::string_view::npos ? QuestTier::Hard : QuestTier::None;
}

} // namespace data
