#pragma once

#include <cstdint>
#include <string>

namespace data {

/// One row of a leaderboard.
struct Leaderboard {
    std::string Id;
    int Rank = 0;
    std::string Name;
    std::int64_t Score = 0;
};

} // namespace data
