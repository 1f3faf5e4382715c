#pragma once

namespace data {

/// The kinds of power-up. The numbers are stored in saved runs.
enum class PowerUpType {
    NORMAL = 0,
    FREEZE_WIND = 1,
    DOUBLE_THROW = 2,
    FIRE_BREATH = 3,
    LEVEL_UP = 4,
    BOMB = 5,
};

} // namespace data
