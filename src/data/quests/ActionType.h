#pragma once

#include <array>
#include <string_view>

namespace data {

/// What a quest asks the player to do.
enum class ActionType {
    Destroy = 0,
    Trigger = 1,
    Get = 2,
    Survive = 3,
    Make = 4,
    Freeze = 5,
    Complete = 6,
    Collect = 7,
};

/// How the tables spell the values, in their order.
inline constexpr std::array<std::string_view, 8> ActionTypeNames{"Destroy", "Trigger", "Get",      "Survive",
                                                                 "Make",    "Freeze",  "Complete", "Collect"};

} // namespace data
