#pragma once

#include <cstddef>

namespace data {

/// The kinds of enemy. The numbers are stored in saved runs and parade levels.
enum class BlockType {
    SalmonNigiri = 0,
    Onigiri = 1,
    OnigiriSankakuBottomLeft = 2,
    OnigiriSankakuTopLeft = 3,
    OnigiriSankakuTopRight = 4,
    OnigiriSankakuBottomRight = 5,
    MochiMizuSakura = 6,
    NegikiriSakura = 7,
    Tamago = 8,
    Kakigori = 9,
    Gummybear = 10,
    Uni = 11,
    SalmonEggNigiri = 12,
    SalmonEgg = 13,
    TakoNigiri = 14,
    ZigZagSushi = 15,
    LaserSushi = 16,
    CaptainSushi = 17,
    ShieldSushi = 18,
    DashingRiceball = 19,
};

/// The number of kinds. `battle/blocks/BlockKinds.cpp` has a row for each, with its names.
inline constexpr std::size_t BlockTypeCount = 20;

} // namespace data
