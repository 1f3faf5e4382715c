#pragma once

namespace data {

/// The variants of the classic mode. The number is stored in the saved run.
enum class GameModeABTesting {
    Default = 0,
    Normal = 1,
    SpeedX2 = 2,
    Parade = 3,
};

} // namespace data
