#pragma once

#include <array>
#include <string_view>

namespace data {

/// The shape of a weaving path.
enum class MovePathType {
    Sine = 0,
    ZigZag = 1,
    Straight = 2,
};

/// How the tables spell the values, in their order.
inline constexpr std::array<std::string_view, 3> MovePathTypeNames{"Sine", "ZigZag", "Straight"};

} // namespace data
