#pragma once

namespace data {

/// The special attacks, in the order of the katanas that grant them.
enum class SpecialAttackType {
    KATANA_BASIC = 0,
    KATANA_ADVANCED = 1,
    LIGHTING_1 = 2,
    LIGHTING_2 = 3,
    WIND_1 = 4,
    WIND_2 = 5,
};

} // namespace data
