#pragma once

#include <array>
#include <string_view>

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

/// How the tables spell the values, in their order.
inline constexpr std::array<std::string_view, 20> BlockTypeNames{"SalmonNigiri",
                                                                 "Onigiri",
                                                                 "OnigiriSankakuBottomLeft",
                                                                 "OnigiriSankakuTopLeft",
                                                                 "OnigiriSankakuTopRight",
                                                                 "OnigiriSankakuBottomRight",
                                                                 "MochiMizuSakura",
                                                                 "NegikiriSakura",
                                                                 "Tamago",
                                                                 "Kakigori",
                                                                 "Gummybear",
                                                                 "Uni",
                                                                 "SalmonEggNigiri",
                                                                 "SalmonEgg",
                                                                 "TakoNigiri",
                                                                 "ZigZagSushi",
                                                                 "LaserSushi",
                                                                 "CaptainSushi",
                                                                 "ShieldSushi",
                                                                 "DashingRiceball"};

constexpr std::string_view NameOf(BlockType type)
{
    return BlockTypeNames.at(static_cast<std::size_t>(type));
}

} // namespace data
