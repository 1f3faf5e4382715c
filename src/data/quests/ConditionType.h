#pragma once

#include <array>
#include <string_view>

namespace data {

/// By what means a quest must be done.
enum class ConditionType {
    None = 0,
    Bomb = 1,
    FireBreath = 2,
    Ice = 3,
    DoubleThrow = 4,
    Levelup = 5,
    Katana = 6,
    Suriken = 7,
    Booster = 8,
    FreezeWind = 9,
    SpecicalAttack = 10,
};

/// How the tables spell the values, in their order.
inline constexpr std::array<std::string_view, 11> ConditionTypeNames{
    "None",   "Bomb",    "FireBreath", "Ice",        "DoubleThrow",   "Levelup",
    "Katana", "Suriken", "Booster",    "FreezeWind", "SpecicalAttack"};

} // namespace data
