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

/// The number of kinds. `battle/blocks/BlockKinds.cpp` has a row for each, with its names and everything else that
/// makes it its kind; code elsewhere asks the row and names no kind.
inline constexpr std::size_t BlockTypeCount = 20;

/// The plain rice ball: what a name that is no kind makes, and what a record holds before it is given a kind.
inline constexpr BlockType PlainBlockType = BlockType::Onigiri;

} // namespace data
