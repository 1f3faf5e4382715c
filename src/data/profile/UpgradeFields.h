/*
 * Ties the ids of power-ups and older katanas to the profile members that hold their level and
 * rank. The tables store pointers to members, not values, so one loop or search can serve every
 * item once the pointers are applied to a profile's structs.
 */
#pragma once

#include "data/profile/ProfileData.h"
#include "foundation/C.h"

#include <array>
#include <string_view>

namespace data {

/// Where the profile keeps one item's level and rank.
template <class Levels, class Ranks>
struct UpgradeFields {
    // Does not own its text, so it must refer to a constant or a literal.
    std::string_view id;
    // Applied as `PowerUpSystemData.*level`; a row has to set both pointers, as null ones must not
    // be applied.
    int Levels::*level = nullptr;
    int Ranks::*rank = nullptr;
};

using PowerUpFields = UpgradeFields<ProfileData::PowerUpSystem, ProfileData::PowerUpRankSystem>;
using LegacyKatanaFields = UpgradeFields<ProfileData::KatanaSystem, ProfileData::KatanaRankSystem>;

// A power-up added here also needs an entry in oldAdditionPerLevel, whose lookup throws for an id
// it lacks.
inline constexpr auto AllPowerUpFields = [] {
    namespace Id = C::GameConfig::PowerUpID;
    using Levels = ProfileData::PowerUpSystem;
    using Ranks = ProfileData::PowerUpRankSystem;
    return std::to_array<PowerUpFields>({
        {Id::DoubleThrowID, &Levels::DoubleThrowLevel, &Ranks::DoubleThrowRank},
        {Id::LevelUpID, &Levels::LevelUpLevel, &Ranks::LevelUpRank},
        {Id::FreezeID, &Levels::FreezeLevel, &Ranks::FreezeRank},
        {Id::BombID, &Levels::BombLevel, &Ranks::BombRank},
        {Id::FireBreathID, &Levels::FireBreathLevel, &Ranks::FireBreathRank},
    });
}();

// GetCurrentRankKatana throws for an id outside this table. The conversion of old levels skips a
// row whose id the katana catalogue does not know.
inline constexpr auto AllLegacyKatanaFields = [] {
    using Levels = ProfileData::KatanaSystem;
    using Ranks = ProfileData::KatanaRankSystem;
    return std::to_array<LegacyKatanaFields>({
        {"ktn001", &Levels::BasicKatanaLevel, &Ranks::BasicKatanaRank},
        {"ktn002", &Levels::AdvancedKatanaLevel, &Ranks::AdvancedKatanaRank},
        {"ktn003", &Levels::Lighting1KatanaLevel, &Ranks::Lighting1KatanaRank},
        {"ktn004", &Levels::Lighting2KatanaLevel, &Ranks::Lighting2KatanaRank},
        {"ktn005", &Levels::Wind1KatanaLevel, &Ranks::Wind1KatanaRank},
        {"ktn006", &Levels::Wind2KatanaLevel, &Ranks::Wind2KatanaRank},
    });
}();

} // namespace data
