/*
 * Numbers the things a quest can count and pairs them with their spelling in the tables. Only
 * position ties the two lists: Bomb, 14, is the fifteenth name. A new value needs its name at the
 * same place.
 */
#pragma once

#include <array>
#include <string_view>

namespace data {

/// What a quest counts.
enum class TargetType {
    DangerEnemy = 0,
    CoinEnemy = 1,
    Doublekill = 2,
    Triplekill = 3,
    Quadrakill = 4,
    FreezedEnemy = 5,
    TriangleEnemy = 6,
    AllEnemy = 7,
    SpecicalAttack = 8,
    Levelup = 9,
    FireBreath = 10,
    DoubleThrow = 11,
    FreezeWind = 12,
    Boosters = 13,
    Bomb = 14,
    Salmon = 15,
    Sushi = 16,
    Invisible = 17,
    Teleport = 18,
    Split = 19,
    Spiral_Run = 20,
    Absorb = 21,
    EnergyEnemy = 22,
    Game = 23,
    RewardBox = 24,
    // The names' array size is this value plus one, 26; raising it without adding a name leaves an
    // empty one at the end.
    Seconds = 25,
};

/// How the tables spell the values, in their order.
inline constexpr std::array<std::string_view, 26> TargetTypeNames{
    "DangerEnemy", "CoinEnemy",      "Doublekill", "Triplekill", "Quadrakill",  "FreezedEnemy", "TriangleEnemy",
    "AllEnemy",    "SpecicalAttack", "Levelup",    "FireBreath", "DoubleThrow", "FreezeWind",   "Boosters",
    "Bomb",        "Salmon",         "Sushi",      "Invisible",  "Teleport",    "Split",        "Spiral_Run",
    "Absorb",      "EnergyEnemy",    "Game",       "RewardBox",  "Seconds"};

} // namespace data
