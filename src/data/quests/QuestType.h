#pragma once

#include <array>
#include <string_view>

namespace data {

/// Whether a quest must be done within one game or may take many.
enum class QuestType {
    OneGame = 0,
    MultiGame = 1,
};

/// How the tables spell the values, in their order.
inline constexpr std::array<std::string_view, 2> QuestTypeNames{"OneGame", "MultiGame"};

} // namespace data
